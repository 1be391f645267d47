#ifndef _STEPG_GeneratorContext_HeaderFile
#define _STEPG_GeneratorContext_HeaderFile

#include <Base_GeneratorContext.hxx>

#include <memory>

namespace velto {
namespace internal {

class STEP_ReaderParametersImpl;

//! What every geometry driver of one read can reach: the reader's options
//! and the precision of the representation context.
class VELTO_EXPORT STEPG_GeneratorContext : public Base_GeneratorContext
{
public:
    explicit STEPG_GeneratorContext (const std::shared_ptr<STEP_ReaderParametersImpl>& theParameters, double thePrecision = 0.)
        : myParameters (theParameters), myPrecision (thePrecision) {}

    const std::shared_ptr<STEP_ReaderParametersImpl>& Parameters() const { return myParameters; }

    //! See STEPG_GeneratorBuilder::myPrecision.
    double Precision() const { return myPrecision; }

private:
    std::shared_ptr<STEP_ReaderParametersImpl> myParameters;
    double                                     myPrecision;
};

} // namespace internal
} // namespace velto

#endif
