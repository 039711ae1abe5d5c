#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;
struct HookListState;

// The place of one hook in a list of hooks. Dropping it, or reset(), removes
// the hook; it moves but is never copied. Once the list is gone it does nothing.
class Subscription {
public:
    Subscription() = default;
    ~Subscription();
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Removes the hook now.
    void reset();
    // Whether the hook is still in its list.
    bool isActive() const;

private:
    friend class HookList;
    Subscription(std::weak_ptr<HookListState> hooks, quint64 id);

    std::weak_ptr<HookListState> m_hooks;
    quint64 m_id = 0;
};

// The hooks of one notification, called in the order they were added. Each
// hook has an owner that can go first: a subscription or a QObject. A hook
// removed while the notification runs (by itself, by another hook, or by its
// owner's destruction) is not called after its removal; one added meanwhile
// waits for the next notification. An exception from a hook ends the
// notification and reaches its caller.
class HookList {
public:
    using Hook = std::function<void()>;

    HookList();
    ~HookList();
    HookList(const HookList&) = delete;
    HookList& operator=(const HookList&) = delete;

    // The hook stays until the subscription is dropped.
    [[nodiscard]] Subscription add(Hook hook);
    // The hook stays until context is destroyed (with no context, as long as the list).
    void add(const QObject* context, Hook hook);

    void notify();
    bool isEmpty() const;
    // The hooks in the list, for a check that none pile up over a long run.
    qsizetype size() const;

private:
    std::shared_ptr<HookListState> m_state;
};
