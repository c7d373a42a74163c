// IInjectable: an object that takes its collaborators from a container.
// A component implements InjectFrom by resolving what it needs and passing
// it to its Construct(...):
//
//   void InjectFrom(DiContainer& container) override
//   {
//       Construct(container.Resolve<TimeManager>(), container.Resolve<int>("GameClearPoint"));
//   }
#pragma once

namespace brindo {

class DiContainer;

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(DiContainer& container) = 0;
};

} // namespace brindo
