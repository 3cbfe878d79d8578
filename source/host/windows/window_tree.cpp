// The life of windows, their properties and their relations.
#include "host/windows/window_tree.h"

#include "host/handle_table.h"
#include "host/host.h"
#include "host/input/input_routing.h"
#include "host/windows/frame_layout.h"
#include "host/windows/queue.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace qor::host {
namespace {

// Keeps a record for each window in a handle table and links the records into one tree with plain
// pointers, rooted at a desktop record that lives outside the table. `create_window` fills a
// record and puts it in its container's list; `destroy_window` takes it down in steps that end in
// `forget`. Queries look the handle up afresh, so a dead one gives an empty answer. Screen
// positions come from climbing the containers, and hit tests from the regions last stored in each
// `exposure`.
constexpr int cascade_step = 24;
constexpr int cascade_length = 8;

struct Tree {
    // Records must keep one address for life, since `container` and `children` point straight at
    // them, and `create_window` uses `parent` after adding a record.
    HandleTable<WindowId, Window> windows;
    Window desktop;
    std::uint64_t births = 0;
    int cascaded = 0;
};

Tree& tree()
{
    return lasting<Tree>();
}

// The sentinel is replaced before the clamp, which turns a negative extent into 0. In a client
// area 800 wide, a default width is 600.
Rect initial_rect(const WindowSpec& wanted, const Window& container)
{
    const Size room = client_on_screen(container).size();
    const auto given_or = [](int value, int fallback) { return value == use_default ? fallback : value; };
    int offset = 0;
    // One counter serves all containers and moves on only when a coordinate is left to the host.
    // Counts 0, 1 and 7 give offsets 0, 24 and 168; count 8 starts again at 0.
    if (wanted.position.x == use_default || wanted.position.y == use_default)
        offset = cascade_step * (tree().cascaded++ % cascade_length);
    return Rect::from_size(given_or(wanted.position.x, offset), given_or(wanted.position.y, offset),
                           std::max(0, given_or(wanted.size.width, room.width * 3 / 4)),
                           std::max(0, given_or(wanted.size.height, room.height * 3 / 4)));
}

// An empty procedure becomes the default one here. Shared ownership lets a replaced procedure live
// on in the function that `set_procedure` returns.
std::shared_ptr<const WindowProcedure> share(WindowProcedure procedure)
{
    return std::make_shared<const WindowProcedure>(procedure ? std::move(procedure) : default_procedure);
}

/// Children remain only when one of them, while being destroyed, destroyed this window.
void forget(Window& window)
{
    while (!window.children.empty())
        forget(*window.children.back());
    std::erase(window.container->children, &window);
    forget_messages_and_timers_of(window.id);
    forget_input_to(window.id);
    // What the procedure has captured may call back when it goes, so it must go after the record.
    const auto procedure = std::move(window.procedure);
    const auto bar = std::move(window.menu_bar);
    tree().windows.remove(window.id);
}

Window* window_or_desktop(WindowId id)
{
    return id ? find_window(id) : &desktop();
}

WindowId sibling_at(WindowId id, int offset)
{
    const Window* window = find_window(id);
    if (!window)
        return {};
    const auto& siblings = window->container->children;
    const auto index = std::find(siblings.begin(), siblings.end(), window) - siblings.begin() + offset;
    return index >= 0 && index < std::ssize(siblings) ? siblings[index]->id : WindowId{};
}

// A window's own pixels exclude its children's, so the search goes down only when its own region
// misses. The bare desktop gives its null handle, the same answer as a miss.
WindowId owner_of_pixel(const Window& window, Point point)
{
    if (window.exposure.own.contains(point))
        return window.id;
    for (const Window* child : window.children)
        if (const WindowId found = child->shown ? owner_of_pixel(*child, point) : WindowId{})
            return found;
    return {};
}

template <typename Value>
Value property(WindowId id, Value Window::*member)
{
    const Window* window = find_window(id);
    return window ? window->*member : Value{};
}

} // namespace

void open_window_system()
{
    tree().cascaded = 0;
    desktop().rect = Rect::from_size(screen_size());
    desktop().shown = true;
    update_exposure();
}

void close_window_system()
{
    desktop() = {};
    tree().windows.clear();
    forget_messages();
    forget_input();
}

Window* find_window(WindowId id)
{
    return tree().windows.find(id);
}

Window& desktop()
{
    return tree().desktop;
}

WindowId create_window(WindowSpec wanted)
{
    Window* parent = find_window(wanted.parent);
    // No parent is fine, but a dead or dying one is refused: a child added late could miss the
    // round of `destroy_window` calls.
    if (!is_running() || (wanted.parent && (!parent || parent->dying)))
        return {};
    const WindowId id = tree().windows.add({});
    if (!id)
        return {};
    if (!parent)
        wanted.styles.clear(Style::Child);

    Window* const made = find_window(id);
    assert(made);
    Window& window = *made;
    window.id = id;
    window.birth = ++tree().births;
    window.styles = wanted.styles;
    window.container = window.is_child() ? parent : &desktop();
    assert(window.container); // a child without a parent was made a top-level window above
    // Owners are top-level windows only: naming a child as parent makes the top-level window
    // around it the owner.
    window.owner = window.is_child() ? WindowId{} : top_level_window(wanted.parent);
    window.rect = initial_rect(wanted, *window.container);
    window.title = std::move(wanted.title);
    window.class_name = std::move(wanted.class_name);
    window.control_id = wanted.id;
    window.cursor = wanted.cursor;
    window.procedure = share(std::move(wanted.procedure));
    window.container->children.push_back(&window);
    if (!window.is_child())
        raise_with_owned(window);
    return id;
}

// Owned windows go first, and children only after this window's Destroy, so its handler can still
// reach them. Each round runs over a copy of the handles, because any handler may destroy more
// windows.
void destroy_window(WindowId id)
{
    Window* window = find_window(id);
    if (!window || window->dying)
        return;
    // Stops a second call for the same window, including one from its own Destroy handler.
    window->dying = true;
    for (const WindowId other : child_windows({}))
        if (property(other, &Window::owner) == id)
            destroy_window(other);
    withdraw(id);
    send_message({id, MessageKind::Destroy});
    for (const WindowId child : child_windows(id))
        destroy_window(child);
    // The record may be gone already. If a child's Destroy handler destroys the parent, the
    // parent's round skips the dying child and `forget` on the parent removes both, before control
    // returns here for the child.
    if (Window* remains = find_window(id))
        forget(*remains);
}

bool is_window(WindowId id)
{
    return find_window(id) != nullptr;
}

WindowProcedure set_procedure(WindowId id, WindowProcedure procedure)
{
    Window* window = find_window(id);
    if (!window)
        return {};
    const auto previous = std::exchange(window->procedure, share(std::move(procedure)));
    // Holds the old procedure, not the window, so it stays callable after further replacements or
    // the window's end.
    return [previous](const Message& message) { return (*previous)(message); };
}

void set_window_slot(WindowId id, int slot, void* object)
{
    if (Window* window = find_window(id))
        window->slots.at(slot) = object;
}

void* window_slot(WindowId id, int slot)
{
    const Window* window = find_window(id);
    return window ? window->slots.at(slot) : nullptr;
}

void set_window_title(WindowId id, std::string_view title)
{
    if (Window* window = find_window(id)) {
        window->title = title;
        redraw_frame(id);
    }
}

std::string window_title(WindowId id)
{
    return property(id, &Window::title);
}

std::string window_class(WindowId id)
{
    return property(id, &Window::class_name);
}

int control_id(WindowId id)
{
    return property(id, &Window::control_id);
}

Styles window_styles(WindowId id)
{
    return property(id, &Window::styles);
}

bool is_visible(WindowId id)
{
    const Window* window = find_window(id);
    // The climb must end at a top-level window, because the desktop's null handle would answer
    // false. An owner's visibility does not count.
    return window && window->shown && (!window->is_child() || is_visible(window->container->id));
}

bool is_enabled(WindowId id)
{
    return property(id, &Window::enabled);
}

bool accepts_input(WindowId id)
{
    const Window* window = find_window(id);
    return window && window->shown && window->enabled && (!window->is_child() || accepts_input(window->container->id));
}

// Recurses through `client_on_screen` up to the desktop, which has no container. A child at (10,
// 10) in a client area starting at (100, 120) on the screen lies at (110, 130).
Rect outer_on_screen(const Window& window)
{
    return window.container ? window.rect.moved(client_on_screen(*window.container).top_left()) : window.rect;
}

Rect client_on_screen(const Window& window)
{
    return frame_layout(window, outer_on_screen(window)).client;
}

WindowId parent_window(WindowId id)
{
    const Window* window = find_window(id);
    if (!window)
        return {};
    return window->is_child() ? window->container->id : window->owner;
}

WindowId top_level_window(WindowId id)
{
    const Window* window = find_window(id);
    while (window && window->is_child())
        window = window->container;
    return window ? window->id : WindowId{};
}

std::vector<WindowId> child_windows(WindowId id)
{
    std::vector<WindowId> ids;
    if (const Window* window = window_or_desktop(id))
        for (const Window* child : window->children)
            ids.push_back(child->id);
    return ids;
}

WindowId first_child(WindowId id)
{
    const Window* window = window_or_desktop(id);
    return window && !window->children.empty() ? window->children.front()->id : WindowId{};
}

WindowId last_child(WindowId id)
{
    const Window* window = window_or_desktop(id);
    return window && !window->children.empty() ? window->children.back()->id : WindowId{};
}

WindowId next_sibling(WindowId id)
{
    return sibling_at(id, 1);
}

WindowId previous_sibling(WindowId id)
{
    return sibling_at(id, -1);
}

// Follows containers, not owners, and stops before the desktop, so a null ancestor never matches.
// A window is not inside itself.
bool is_descendant(WindowId ancestor, WindowId id)
{
    for (const Window* window = find_window(id); window && window->is_child(); window = window->container)
        if (window->container->id == ancestor)
            return true;
    return false;
}

bool is_within(WindowId ancestor, WindowId id)
{
    return id && (id == ancestor || is_descendant(ancestor, id));
}

bool is_owned_by(WindowId owner, const Window& window)
{
    for (WindowId next = window.owner; next; next = property(next, &Window::owner))
        if (next == owner)
            return true;
    return false;
}

WindowId window_at(Point screen_point)
{
    return owner_of_pixel(desktop(), screen_point);
}

WindowId main_window()
{
    const Window* oldest = nullptr;
    // Compares births because the order of the list changes when a window is raised.
    for (const Window* window : desktop().children)
        if (window->shown && !window->owner && (!oldest || window->birth < oldest->birth))
            oldest = window;
    return oldest ? oldest->id : WindowId{};
}

} // namespace qor::host
