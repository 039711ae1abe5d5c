/*
 * Keeps the hooks in a state object that the list owns through a shared pointer, while
 * subscriptions and destruction handlers reach it only through weak pointers, so either side may
 * go first. Each hook gets an id that is never reused within a list, and removal goes by id.
 * notify holds its own reference to the state and, with several hooks, walks a copy of the ids and
 * hook pointers, calling only those still listed.
 */
#include "data/HookList.h"

#include <QObject>

#include <algorithm>
#include <vector>

struct HookListState {
    struct Entry {
        quint64 id;
        // Shared with a running notification, so a hook that removes itself
        // is not destroyed while it runs.
        std::shared_ptr<const HookList::Hook> hook;
        // Connection to the context's destroyed signal; empty unless the hook was added with a
        // context.
        QMetaObject::Connection ownerGone;
    };

    std::vector<Entry> entries;
    quint64 nextId = 1;

    quint64 add(HookList::Hook hook)
    {
        entries.push_back({nextId, std::make_shared<const HookList::Hook>(std::move(hook)), {}});
        return nextId++;
    }

    bool contains(quint64 id) const
    {
        return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    }

    void remove(quint64 id)
    {
        const auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries.end())
            return;
        // Disconnecting first keeps a later destruction of the context from looking for this id
        // again.
        QObject::disconnect(it->ownerGone);
        entries.erase(it);
    }

    void clear()
    {
        for (const Entry& e : entries)
            QObject::disconnect(e.ownerGone);
        entries.clear();
    }
};

Subscription::Subscription(std::weak_ptr<HookListState> hooks, quint64 id)
    : m_hooks(std::move(hooks))
    , m_id(id)
{}

Subscription::~Subscription()
{
    reset();
}

Subscription::Subscription(Subscription&& other) noexcept
    : m_hooks(std::move(other.m_hooks))
    , m_id(other.m_id)
{
    // Emptied so the moved-from subscription's destructor removes nothing.
    other.m_hooks.reset();
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        reset();
        m_hooks = std::move(other.m_hooks);
        m_id = other.m_id;
        other.m_hooks.reset();
    }
    return *this;
}

void Subscription::reset()
{
    if (const auto hooks = m_hooks.lock())
        hooks->remove(m_id);
    m_hooks.reset();
}

bool Subscription::isActive() const
{
    const auto hooks = m_hooks.lock();
    return hooks && hooks->contains(m_id);
}

HookList::HookList()
    : m_state(std::make_shared<HookListState>())
{}

HookList::~HookList()
{
    // A notification still running holds the state; it calls nothing more.
    m_state->clear();
}

Subscription HookList::add(Hook hook)
{
    return Subscription(m_state, m_state->add(std::move(hook)));
}

void HookList::add(const QObject* context, Hook hook)
{
    const quint64 id = m_state->add(std::move(hook));
    if (!context)
        return;
    // back() is the entry that add just pushed to the end.
    m_state->entries.back().ownerGone =
        QObject::connect(context, &QObject::destroyed, [hooks = std::weak_ptr<HookListState>(m_state), id] {
            if (const auto state = hooks.lock())
                state->remove(id);
        });
}

void HookList::notify()
{
    // The local reference keeps the state alive if a hook destroys this list.
    const std::shared_ptr<HookListState> state = m_state;
    if (state->entries.empty())
        return;
    if (state->entries.size() == 1) {
        // The common case, run per row for computed columns: nothing to copy.
        const std::shared_ptr<const Hook> hook = state->entries.front().hook;
        (*hook)();
        return;
    }
    // Example: with hooks 1, 2 and 3, if hook 1 removes 2, contains(2) fails and 2 is skipped; if
    // hook 1 adds 4, then 4 is not in this round.
    std::vector<std::pair<quint64, std::shared_ptr<const Hook>>> round;
    round.reserve(state->entries.size());
    for (const auto& e : state->entries)
        round.emplace_back(e.id, e.hook);
    for (const auto& [id, hook] : round) {
        if (state->contains(id))
            (*hook)();
    }
}

bool HookList::isEmpty() const
{
    return m_state->entries.empty();
}

qsizetype HookList::size() const
{
    return qsizetype(m_state->entries.size());
}
