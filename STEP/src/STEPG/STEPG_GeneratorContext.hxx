#ifndef _STEPG_GeneratorContext_HeaderFile
#define _STEPG_GeneratorContext_HeaderFile

#include <Base_GeneratorContext.hxx>

#include <memory>

namespace velto {
namespace internal {

class STEP_ReaderParametersImpl;

//! What every geometry driver of one read can reach: the reader's options.
class VELTO_EXPORT STEPG_GeneratorContext : public Base_GeneratorContext
{
public:
    explicit STEPG_GeneratorContext (const std::shared_ptr<STEP_ReaderParametersImpl>& theParameters)
        : myParameters (theParameters) {}

    const std::shared_ptr<STEP_ReaderParametersImpl>& Parameters() const { return myParameters; }

private:
    std::shared_ptr<STEP_ReaderParametersImpl> myParameters;
};

} // namespace internal
} // namespace velto

#endif
