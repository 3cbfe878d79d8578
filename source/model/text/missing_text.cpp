/*
 * Keeps one current callback; each observer saves its predecessor and restores it when destroyed,
 * so observers must end in reverse order of creation.
 */
#include "model/text/missing_text.h"

#include <utility>

namespace qor {
namespace {

MissingTextObserver::Callback observer;

} // namespace

MissingTextObserver::MissingTextObserver(Callback callback) : previous_(std::exchange(observer, std::move(callback))) {}

MissingTextObserver::~MissingTextObserver()
{
    observer = std::move(previous_);
}

void report_missing_text(const std::string& what)
{
    if (observer)
        observer(what);
}

} // namespace qor
