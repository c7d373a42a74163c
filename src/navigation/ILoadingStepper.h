// ILoadingStepper: a sink for loading progress that a host may hand a navigator.
#pragma once

namespace brindo {

class ILoadingStepper {
public:
    virtual ~ILoadingStepper() = default;
    virtual void StartLoading() = 0;
    // Progress from 0 to 1.
    virtual void SetLoadingStep(float value) = 0;
    virtual void FinishLoading() = 0;
};

} // namespace brindo
