// Binding lookup through the parent chain, making instances once, the
// initialise and dispose steps, and building objects out of sight.
#include "platform/di/DiContainer.h"

#include "platform/core/Debug.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/engine/Engine.h"

#include <cassert>

namespace brindo {
namespace {

std::string Describe(const std::string& typeName, std::string_view id)
{
    return id.empty() ? typeName : typeName + " with id \"" + std::string(id) + "\"";
}

// Instances are held as untyped pointers, so a contract is reached through its recorded upcast:
// with several bases its address can differ from the object's. Null when the binding lacks the
// contract or there is no instance.
template <typename Contract>
Contract* As(void* concrete, const detail::Binding& binding)
{
    const detail::Binding::Contract* contract = binding.Find(typeid(Contract));
    return contract != nullptr && concrete != nullptr ? static_cast<Contract*>(contract->upcast(concrete)) : nullptr;
}

void DestroyObject(GameObject* object)
{
    if (object != nullptr && Engine::HasCurrent()) GameObject::Destroy(*object);
}

} // namespace

const detail::Binding::Contract* detail::Binding::Find(std::type_index type) const
{
    for (const Contract& contract : contracts) {
        if (contract.type == type) return &contract;
    }
    return nullptr;
}

DiContainer::DiContainer(DiContainer* parent) : _parent(parent)
{
    if (_parent != nullptr) _parent->_children += 1;
}

DiContainer::~DiContainer()
{
    assert(_children == 0 && "a container must outlive its child containers");
    // Runs before anything is released, so a disposable can still use the instances it depends on.
    // After an earlier Dispose this does nothing.
    Dispose();
    for (auto made = _madeOrder.rbegin(); made != _madeOrder.rend(); ++made) {
        detail::Binding& binding = **made;
        auto* component = static_cast<Component*>(binding.object.Get());
        // Only an object made for the binding is destroyed; a scene object given to FromInstance
        // stays. The pointer is null when the scene has already destroyed the component.
        if (binding.ownsObject && component != nullptr) DestroyObject(&component->gameObject());
        binding.owned.reset();
    }
    DestroyObject(_staging.Get());
    if (_parent != nullptr) _parent->_children -= 1;
}

// Each binding has its own allocation, so the reference returned here, which a BindingBuilder
// keeps, stays valid when the list grows.
detail::Binding& DiContainer::AddBinding(std::string typeName)
{
    _bindings.push_back(std::make_unique<detail::Binding>());
    _bindings.back()->typeName = std::move(typeName);
    return *_bindings.back();
}

std::vector<DiContainer::Match> DiContainer::FindOwn(std::type_index type, std::string_view id) const
{
    std::vector<Match> matches;
    for (const auto& binding : _bindings) {
        if (binding->id != id) continue;
        if (const detail::Binding::Contract* contract = binding->Find(type)) matches.push_back({binding.get(), contract->upcast});
    }
    return matches;
}

void* DiContainer::Find(std::type_index type, std::string_view id, const std::string& typeName, Need need)
{
    // The nearest container with a match wins, so a child's binding hides its parent's for the
    // same type and id; two matches are an error only within one container. The container that
    // holds the binding makes the instance, so its dependencies are looked up from there upwards
    // and not in the child that asked.
    for (DiContainer* container = this; container != nullptr; container = container->_parent) {
        const std::vector<Match> matches = container->FindOwn(type, id);
        if (matches.size() > 1) throw InjectionException("More than one binding for " + Describe(typeName, id));
        if (matches.size() == 1) return matches[0].upcast(container->InstanceOf(*matches[0].binding));
    }
    // Optional excuses a missing binding only; duplicates, circular dependencies and destroyed
    // objects still throw.
    if (need == Need::Optional) return nullptr;
    throw InjectionException("No binding for " + Describe(typeName, id));
}

void* DiContainer::InstanceOf(detail::Binding& binding)
{
    if (!binding.made) {
        // If making A resolves B and making B resolves A, the second request for A finds the flag
        // still set and throws instead of recursing without end.
        if (binding.making) {
            throw InjectionException("Circular dependency: " + Describe(binding.typeName, binding.id) +
                                     " is needed while it is being made");
        }
        binding.making = true;
        try {
            binding.make(*this, binding);
        } catch (...) {
            // Cleared so that a later resolve tries again; otherwise it would be reported as a
            // circular dependency.
            binding.making = false;
            throw;
        }
        binding.making = false;
        binding.made = true;
        // Added after make has returned, so whatever it resolved in this container stands earlier.
        // If A needs B the order is B, A; Dispose and the destructor walk it backwards and reach A
        // while B is still there.
        _madeOrder.push_back(&binding);
    }
    // Looked up on each resolve, even for a binding made long ago, because the scene may have
    // destroyed the object since.
    void* instance = LiveInstance(binding);
    if (instance == nullptr) {
        throw InjectionException("The " + Describe(binding.typeName, binding.id) + " bound here was destroyed");
    }
    return instance;
}

void* DiContainer::LiveInstance(const detail::Binding& binding)
{
    if (binding.owned) return binding.owned.get();
    if (binding.fromObject != nullptr) {
        Object* object = binding.object.Get();
        return object != nullptr ? binding.fromObject(object) : nullptr;
    }
    return binding.pointer;
}

void DiContainer::Install(Installer& installer)
{
    installer._container = this;
    installer.InstallBindings();
}

void DiContainer::Inject(GameObject& root)
{
    // Collected first: an injected component may create objects, which were injected as they were made.
    std::vector<Handle<Component>> targets;
    root.Visit([&](GameObject& object) {
        for (const auto& component : object.components()) {
            if (dynamic_cast<IInjectable*>(component.get()) != nullptr) targets.emplace_back(component.get());
        }
    });
    for (const Handle<Component>& target : targets) {
        // An injected component may destroy one that is still waiting; its handle then gives null
        // and it is skipped.
        if (Component* component = target.Get()) dynamic_cast<IInjectable&>(*component).InjectFrom(*this);
    }
}

// The inactive parent under which objects are built, so that they do not wake before they are
// injected. It is made on first need, and again if the scene has destroyed it.
GameObject& DiContainer::Staging()
{
    if (GameObject* staging = _staging.Get()) return *staging;
    GameObject& staging = GameObject::Create("Staging", DefaultParent());
    staging.SetActive(false);
    _staging = staging;
    return staging;
}

GameObject& DiContainer::Build(const Template& build)
{
    GameObject& staging = Staging();
    GameObject& made = build(staging.transform());
    assert(made.parent() == &staging && "a template must build its object under the parent it is given");
    Inject(made);
    return made;
}

GameObject& DiContainer::Instantiate(const Template& build, Transform* parent)
{
    GameObject& made = Build(build);
    // Leaving the inactive staging object lets the new one become active, by now injected.
    made.transform().SetParent(parent, false);
    return made;
}

GameObject& DiContainer::InstantiateInactive(const Template& build, Transform* parent)
{
    GameObject& made = Build(build);
    // Switched off before the move; the other way round it would be active for a moment under an
    // active parent.
    made.SetActive(false);
    made.transform().SetParent(parent, false);
    return made;
}

void DiContainer::Initialize()
{
    assert(!_initialized && "a container initialises once");
    _initialized = true;
    // Making an instance may add bindings, so the count is fixed here and the list is read by
    // index, which growth does not upset. Bindings added meanwhile are left out of both loops.
    const std::size_t count = _bindings.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::Binding& binding = *_bindings[i];
        if (binding.nonLazy || binding.Find(typeid(IInitializable)) || binding.Find(typeid(IDisposable))) {
            InstanceOf(binding);
        }
    }
    // A second pass, so that the instances chosen above all exist before the first Initialize
    // runs. The calls follow the order of binding, not the order of making.
    for (std::size_t i = 0; i < count; ++i) {
        detail::Binding& binding = *_bindings[i];
        if (binding.Find(typeid(IInitializable))) As<IInitializable>(InstanceOf(binding), binding)->Initialize();
    }
}

void DiContainer::Dispose()
{
    if (_disposed) return;
    // Set before the loop so that a call made from within a disposable returns at once.
    _disposed = true;
    for (auto made = _madeOrder.rbegin(); made != _madeOrder.rend(); ++made) {
        // LiveInstance gives null for an object the scene has destroyed, where InstanceOf would
        // throw and stop the loop.
        IDisposable* disposable = As<IDisposable>(LiveInstance(**made), **made);
        if (disposable == nullptr) continue;
        // Caught one by one, so a disposable that throws does not keep the rest from being
        // disposed.
        try {
            disposable->Dispose();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

} // namespace brindo
