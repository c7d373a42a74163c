// Singleton<T>: one process-wide instance of a plain class, made on first
// use with T's default construction. T derives from Singleton<T> (and
// befriends it when its constructor is not public). Main thread only.
#pragma once

namespace brindo {

template <typename T>
class Singleton {
public:
    [[nodiscard]] static T& Instance()
    {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace brindo
