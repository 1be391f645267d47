/*
 * Assembles a geometry generator from the builder's fields: a context carrying the options,
 * precision and record numbers, then a mapper that joins the STEP driver applier to a constant
 * message prefix.
 */
#include <STEPG_GeneratorBuilder.hxx>

#include <STEPG_DriverApplier.hxx>
#include <STEPG_GeneratorContext.hxx>
#include <STEP_ReaderParameters.hxx>

#include <Base_ConstantMessageContextProviderV2.hxx>
#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

boost::shared_ptr<Base_GeneratorV2> STEPG_GeneratorBuilder::Build() const
{
    const std::shared_ptr<Base_GeneratorContext> aContext = std::make_shared<STEPG_GeneratorContext> (myParameters, myPrecision, myNumbers);
    // Without reader options the generator is concurrent; with them their own flag decides.
    const bool isConcurrent = myParameters ? myParameters->myConcurrency : true;
    boost::shared_ptr<Base_GeneratorV2> aGenerator =
        Base_GeneratorV2::Create (isConcurrent, myLengthCoefficient, myAngleCoefficient, myRWInfo, aContext);
    typedef boost::intrusive_ptr<Base_HandledObject> Source;
    const boost::shared_ptr<Base_MessageContextProviderV2<Source>> aProvider (
        new Base_ConstantMessageContextProviderV2<Source> (myMessageContext.ToExtendedString()));
    const boost::shared_ptr<Base_GDriverApplier<Source>> anApplier (new STEPG_DriverApplier());
    // The applier is what brings in the STEP drivers, so the mapper has to be added before the
    // generator is handed out.
    aGenerator->Impl().AddHandledObjectMapper (anApplier, aProvider);
    return aGenerator;
}

} // namespace internal
} // namespace velto
