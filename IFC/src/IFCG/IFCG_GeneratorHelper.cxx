/*
 * Assembles a generator from a fresh context, a provider of one constant message text and the
 * applier that receives the entities. The context comes first because the generator is created
 * around it; the mapper is added before the generator is handed out.
 */
#include <IFCG_GeneratorHelper.hxx>

#include <IFCG_DriverApplier.hxx>
#include <IFCG_GeneratorContext.hxx>

#include <Base_ConstantMessageContextProviderV2.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_ReaderParameters.hxx>

namespace velto {
namespace internal {

boost::shared_ptr<Base_GeneratorV2> IFCG_GeneratorHelper::Create (
    const Base_UTF16String&                           theName,
    const std::shared_ptr<Base_ReaderParametersImpl>& theParameters,
    const std::shared_ptr<Base_RWInfo>&               theRWInfo,
    double                                            theLengthCoefficient,
    double                                            theAngleCoefficient)
{
    const std::shared_ptr<Base_GeneratorContext> aContext = std::make_shared<IFCG_GeneratorContext> (theParameters);
    // Null parameters are accepted and mean a concurrent generator; the context then holds a null
    // pointer too.
    const bool isConcurrent = theParameters ? theParameters->myConcurrency : true;
    boost::shared_ptr<Base_GeneratorV2> aGenerator =
        Base_GeneratorV2::Create (isConcurrent, theLengthCoefficient, theAngleCoefficient, theRWInfo, aContext);
    typedef boost::intrusive_ptr<Base_HandledObject> Source;
    const boost::shared_ptr<Base_MessageContextProviderV2<Source>> aProvider (
        new Base_ConstantMessageContextProviderV2<Source> (theName.ToExtendedString()));
    const boost::shared_ptr<Base_GDriverApplier<Source>> anApplier (new IFCG_DriverApplier());
    // The source type is the root handled object, so this one mapping covers every IFC class and
    // the applier picks the driver.
    aGenerator->Impl().AddHandledObjectMapper (anApplier, aProvider);
    return aGenerator;
}

boost::shared_ptr<Base_GeneratorV2> IFCG_GeneratorHelper::Create()
{
    return Create (Base_UTF16String(), velto::Base_ReaderParameters().Impl(), std::shared_ptr<Base_RWInfo>(), 1.0, 1.0);
}

} // namespace internal
} // namespace velto
