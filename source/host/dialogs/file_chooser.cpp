/*
 * Runs the dialog in which the player picks a file, and answers with its full path. choose_file()
 * builds a FileChooser, whose ask() sets the patterns and the first folder and then waits in
 * run(). Meanwhile enter() lists a folder, and accept() decides whether the selected line or the
 * typed name counts. A file from either source passes through accept_file(), which stores the
 * answer and ends the dialog. Folder and entry names are kept in UTF-8 and converted for display.
 */
#include "host/dialogs/file_chooser.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/scoped_value.h"
#include "base/strings.h"
#include "host/controls/edit_box.h"
#include "host/controls/line_chooser.h"
#include "host/dialogs/folder_listing.h"
#include "host/dialogs/modal_dialog.h"
#include "host/graphics/look.h"
#include "host/host.h"
#include "host/input/input.h"
#include "host/windows/paint.h"
#include "host/windows/queue.h"

#include <algorithm>

namespace qor::host {
namespace {

constexpr Size client{540, 386};
constexpr Rect folder_label{12, 10, 80, 31};
constexpr Rect folder_field{82, 10, 528, 31};
constexpr Rect list_rect = Rect::from_size(12, 38, 516, 274);
constexpr Rect name_label{12, 322, 80, 345};
constexpr Rect name_field{82, 322, 434, 345};
constexpr Rect type_label{12, 353, 80, 374};
// The bottom lies below the client area's 386 because the dropped list is part of this rectangle.
constexpr Rect type_field{82, 353, 434, 480};
constexpr Rect accept_button = Rect::from_size({444, 320}, PushButton::usual_size);
constexpr Rect cancel_button = Rect::from_size({444, 351}, PushButton::usual_size);
constexpr int longest_name = 4096;

// Line n stands for entries_[n], and both selected_entry() and draw_line() rely on it. Lines must
// therefore be replaced through show(), not added or removed by themselves.
class FileList final : public ListBox {
public:
    const std::vector<FolderEntry>& entries() const { return entries_; }
    const FolderEntry* selected_entry() const { return has_line(selection()) ? &entries_[selection()] : nullptr; }

    void show(std::vector<FolderEntry> entries)
    {
        entries_ = std::move(entries);
        std::vector<std::string> names;
        for (const FolderEntry& entry : entries_)
            names.push_back(entry.kind == EntryIcon::ParentFolder ? ".. (up one folder)" : from_utf8(entry.name));
        set_lines(std::move(names));
        // set_lines() keeps the old scroll position where it can, so a new listing has to be sent
        // to its top.
        scroll_to(0);
    }

    void select_named(std::string_view name)
    {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const FolderEntry& entry) { return entry.name == name; });
        // If the name is not found, the index equals the number of lines, and select() turns that
        // into no selection.
        select(static_cast<int>(found - entries_.begin()));
    }

private:
    void draw_line(Painter& painter, int index, Rect row, Pixel colour) override
    {
        // The spare height is halved and rounded up: a row of 16 leaves 3, so the icon starts 2
        // down. The text starts at 3 + 15 + 3 = 21, as the base class adds its own margin.
        draw_entry_icon(painter, entries_[index].kind,
                        {row.left + text_margin, row.top + (row.height() - entry_icon_size.height + 1) / 2});
        row.left += text_margin + entry_icon_size.width;
        ListBox::draw_line(painter, index, row, colour);
    }

    std::vector<FolderEntry> entries_;
};

/// The end of a path says the most, so it is the start that gives way.
std::string shorten_path(std::string path, int width)
{
    // This turns round single bytes, so the path must have been through from_utf8(); the longer
    // characters of UTF-8 would be torn apart.
    std::reverse(path.begin(), path.end());
    path = shorten_to_fit(*interface_font(), path, width);
    std::reverse(path.begin(), path.end());
    return path;
}

std::string title_of(const FileChooserSpec& wanted)
{
    return !wanted.title.empty() ? wanted.title : wanted.save ? "Save As" : "Open";
}

class FileChooser final : ModalDialog {
public:
    explicit FileChooser(const FileChooserSpec& wanted)
        : ModalDialog(title_of(wanted), "FileChooser", client, wanted.owner), wanted_(wanted), filters_(wanted.filters)
    {
        // From here on there is at least one filter, which lets ask() take the first without a
        // test.
        if (filters_.empty())
            filters_.push_back({"All files", "*"});
        list_->open({.parent = window(), .rect = list_rect, .class_name = "FileList"},
                    {Style::Child, Style::Border, Style::VerticalScroll, Style::TabStop});
        name_ = create_edit_box({.parent = window(), .rect = name_field}, EditStyle::AutoScrollX);
        edit_limit_text(name_, longest_name);
        types_ = create_combo_box({.parent = window(), .rect = type_field});
        for (const FileFilter& filter : filters_)
            list_add(types_, filter.description);
        // Sends no notification, so notified() does not list a folder before ask() has chosen one.
        list_select(types_, 0);
        add_button(wanted.save ? "&Save" : "&Open", accept_button, [this] { accept(); });
        add_button("Cancel", cancel_button, [this] { cancel(); });
    }

    std::optional<std::string> ask()
    {
        const std::string_view name = file_name_of(wanted_.name);
        patterns_ = is_pattern(name) ? std::string(name) : filters_.front().patterns;
        // Each part is resolved against the one before. From /games, the folder "saves" and the
        // name "old/a.sav" lead to /games/saves/old.
        const std::string start = resolve_path(resolve_path(current_folder(), wanted_.folder), folder_of(wanted_.name));
        // Has to come before the name is offered, since the test for an existing file below uses
        // folder_.
        enter(is_folder(start) ? start : current_folder());
        // The name offered is the game's own text, unless it is the path of an earlier choice.
        if (!is_pattern(name))
            offer_name(is_file(join_path(folder_, name)) ? from_utf8(name) : std::string(name));
        run(name_);
        return chosen_;
    }

private:
    void paint(Painter& painter) override
    {
        const auto write = [&](std::string_view text, Rect box) {
            draw_text(painter, *interface_font(), text, box, TextAlign::Left, TextFlow::SingleLine, Look::Text);
        };
        write("Folder:", folder_label);
        write("File name:", name_label);
        write("File type:", type_label);
        painter.bevel(folder_field, Look::Shadow, Look::Highlight);
        const Rect path_box = folder_field.inflated(-4, 0);
        write(shorten_path(from_utf8(folder_), path_box.width()), path_box);
    }

    void cancel() override { finish(); }

    void notified(WindowId control, int notification) override
    {
        // Typing drops the selected line, so that accept() reads the typed name. While offering_
        // is set the change comes from offer_name(), and dropping the line would undo the player's
        // click in the list.
        if (control == name_ && !offering_) {
            list_->select(no_line);
        } else if (control == types_) {
            // The filter's patterns also replace a pattern typed earlier.
            patterns_ = filters_[list_selection(types_)].patterns;
            enter(folder_);
        } else if (control == list_->window() && notification == Notification::DoubleClicked) {
            accept();
        } else if (const FolderEntry* entry = list_->selected_entry(); control == list_->window() && entry) {
            if (entry->kind == EntryIcon::File)
                offer_name(from_utf8(entry->name));
        }
    }

    bool key_pressed(Key key) override
    {
        const bool in_list = focus_window() == list_->window();
        if (in_list && key == Key::Backspace) {
            enter(resolve_path(folder_, ".."));
            return true;
        }
        // The vertical keys mean nothing in the name, so they carry on in the list.
        const bool vertical = key == Key::Up || key == Key::Down || key == Key::PageUp || key == Key::PageDown;
        if (vertical && focus_window() == name_) {
            set_focus(list_->window());
            // Hands the same key press to the list, so that it moves the selection at once and not
            // just the focus.
            send_message({.window = list_->window(), .kind = MessageKind::KeyDown, .code = answer(key)});
            return true;
        }
        return ModalDialog::key_pressed(key);
    }

    void offer_name(std::string_view name)
    {
        const ScopedValue offering(offering_, true);
        edit_set_text(name_, name);
        edit_select(name_, 0, -1);
    }

    /// On the way up, the folder just left is selected.
    void enter(std::string folder)
    {
        // The old folder is kept for comparison: going from /games/saves to /games selects
        // "saves", while listing the same folder again leaves nothing selected.
        const std::string previous = std::exchange(folder_, std::move(folder));
        list_->show(list_folder(folder_, patterns_));
        if (previous != folder_ && folder_of(previous) == folder_)
            list_->select_named(file_name_of(previous));
        invalidate(window());
    }

    /// A selected line holds over the typed name, since typing drops the selection; it also keeps the characters of a
    /// file name that the game's text cannot hold.
    void accept()
    {
        // Points into the list's entries, which enter() replaces, so the calls below build the new
        // path before entering it.
        const FolderEntry* entry = list_->selected_entry();
        if (entry && entry->kind == EntryIcon::File)
            accept_file(join_path(folder_, entry->name));
        else if (entry && focus_window() != name_)
            enter(resolve_path(folder_, entry->name));
        else
            accept_typed(to_utf8(trimmed(edit_text(name_))));
    }

    void accept_typed(const std::string& name)
    {
        if (name.empty())
            return;
        // The path has lost any final separator, so the name as typed is asked for it below:
        // "saves/" can mean a folder but not a file. If the folder above exists, the complaint
        // names the path itself, otherwise that folder.
        const std::string path = resolve_path(folder_, name);
        const std::string folder(folder_of(path));
        if (is_folder(path)) {
            enter(path);
            offer_name({});
        } else if (!is_folder(folder) || is_path_separator(name.back())) {
            complain("There is no folder called\n" + from_utf8(is_folder(folder) ? path : folder));
        } else if (is_pattern(file_name_of(path))) {
            // A typed pattern takes the place of the filter until a file type is chosen or another
            // pattern is typed.
            patterns_ = file_name_of(path);
            enter(folder);
            offer_name({});
        } else {
            accept_file(with_default_extension(path, wanted_.default_extension));
        }
    }

    void accept_file(const std::string& path)
    {
        const std::string name = '"' + from_utf8(file_name_of(path)) + '"';
        // Tested here too, because an added extension may have turned the path into that of a
        // folder.
        if (is_folder(path))
            return enter(path);
        if (!wanted_.save && wanted_.must_exist && !is_file(path))
            return complain("There is no file called " + name + " in that folder.");
        if (wanted_.save && is_file(path) && !may_replace(name))
            return;
        // Must be set before the dialog ends, as ask() returns it after run(). Cancelling leaves
        // it empty.
        chosen_ = path;
        finish();
    }

    bool may_replace(const std::string& name) const
    {
        return show_message_box({.caption = title_of(wanted_),
                                 .text = name + " already exists.\nDo you want to replace it?",
                                 .icon = BoxIcon::Question,
                                 .buttons = BoxButtons::YesNo,
                                 .default_button = 1}) == BoxAnswer::Yes;
    }

    void complain(std::string text) const
    {
        show_message_box({.caption = title_of(wanted_), .text = std::move(text), .icon = BoxIcon::Exclamation});
        set_focus(name_);
        edit_select(name_, 0, -1);
    }

    // A reference, so the caller's spec must outlive the dialog; choose_file() finishes with it
    // within its own call.
    const FileChooserSpec& wanted_;
    std::vector<FileFilter> filters_;
    std::shared_ptr<FileList> list_ = std::make_shared<FileList>();
    WindowId name_;
    WindowId types_;
    std::string folder_;
    std::string patterns_;
    bool offering_ = false; ///< The name is being changed by the dialog, not by the player.
    std::optional<std::string> chosen_;
};

} // namespace

std::optional<std::string> choose_file(const FileChooserSpec& wanted)
{
    // Without a running host the answer is the same as for a cancelled dialog.
    if (!is_running())
        return std::nullopt;
    return FileChooser(wanted).ask();
}

} // namespace qor::host
