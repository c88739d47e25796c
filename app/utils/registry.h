#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

// Lifecycle hooks of a registered object: onInit runs when it is registered (or first built, for a
// lazy entry), onReady right after, onClose when it is removed.
class Registrable {
public:
    virtual ~Registrable() = default;
    virtual void onInit() {}
    virtual void onReady() {}
    virtual void onClose() {}
};

// The process-wide registry of single instances, keyed by type. Registered objects are owned by it.
class Registry {
public:
    template <typename T>
    static T *put(T *instance)
    {
        auto &e = entries()[std::type_index(typeid(T))];
        if (e.instance)
            return static_cast<T *>(e.instance.get());
        e.instance = std::shared_ptr<void>(instance, [](void *p) { delete static_cast<T *>(p); });
        start(instance);
        return instance;
    }

    // Registers a builder: the first find() builds the instance; after remove() the next find() builds again.
    template <typename T>
    static void putLazy(std::function<T *()> builder)
    {
        auto &e = entries()[std::type_index(typeid(T))];
        e.builder = [builder]() -> std::shared_ptr<void> {
            T *t = builder();
            return std::shared_ptr<void>(t, [](void *p) { delete static_cast<T *>(p); });
        };
        e.starter = [](void *p) { start(static_cast<T *>(p)); };
    }

    template <typename T>
    static T *find()
    {
        auto it = entries().find(std::type_index(typeid(T)));
        if (it == entries().end())
            return nullptr;
        auto &e = it->second;
        if (!e.instance && e.builder) {
            e.instance = e.builder();
            e.starter(e.instance.get());
        }
        return static_cast<T *>(e.instance.get());
    }

    template <typename T>
    static bool isRegistered()
    {
        auto it = entries().find(std::type_index(typeid(T)));
        return it != entries().end() && (it->second.instance || it->second.builder);
    }

    // Removes the instance (a lazy entry keeps its builder). Returns whether one was there.
    template <typename T>
    static bool remove()
    {
        auto it = entries().find(std::type_index(typeid(T)));
        if (it == entries().end() || !it->second.instance)
            return false;
        auto instance = std::move(it->second.instance);
        if (auto *r = dynamic_cast<Registrable *>(static_cast<T *>(instance.get())))
            r->onClose();
        if (!it->second.builder)
            entries().erase(it);
        return true;
    }

    // Drops every entry, newest last; tests use it between cases.
    static void clear();

private:
    struct Entry {
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>()> builder;
        std::function<void(void *)> starter;
    };
    static std::unordered_map<std::type_index, Entry> &entries();

    template <typename T>
    static void start(T *instance)
    {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto *r = dynamic_cast<Registrable *>(instance)) {
                r->onInit();
                r->onReady();
            }
        }
    }
};
