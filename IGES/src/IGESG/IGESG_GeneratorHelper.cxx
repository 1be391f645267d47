/*
 * Builds a generator ready to convert IGES entities, and reads back the options it was built with.
 * Create puts a copy of the reader options into an IGESGTopo_GeneratorContext, gives that context
 * to the generator and registers IGESG_DriverApplier as the mapper. ParametersOf goes the other
 * way, from a generator to the options in its context.
 */
#include <IGESG_GeneratorHelper.hxx>

#include <IGESG_DriverApplier.hxx>
#include <IGESGTopo_GeneratorContext.hxx>
#include <IGES_ReaderParameters.hxx>

#include <Base_ConstantMessageContextProviderV2.hxx>
#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

boost::shared_ptr<Base_GeneratorV2> IGESG_GeneratorHelper::Create (const Base_UTF16String&                           theContextText,
                                                                   const std::shared_ptr<IGES_ReaderParametersImpl>& theParameters,
                                                                   const std::shared_ptr<Base_RWInfo>&               theRWInfo)
{
    IGES_ReaderParameters aCopy;
    // A null pointer is accepted and leaves the default options in place.
    if (theParameters) {
        aCopy.IgesImpl() = *theParameters;
    }
    // Refers into aCopy, so the coefficients given to the generator match the options given to its
    // context.
    const IGES_ReaderParametersImpl&             aValues = aCopy.IgesImpl();
    const std::shared_ptr<Base_GeneratorContext> aContext = std::make_shared<IGESGTopo_GeneratorContext> (aCopy, 0);
    boost::shared_ptr<Base_GeneratorV2>          aGenerator = Base_GeneratorV2::Create (
        aValues.myConcurrency, aValues.myLengthCoefficient, aValues.myAngleCoefficient, theRWInfo, aContext);
    typedef boost::intrusive_ptr<Base_HandledObject> Source;
    const boost::shared_ptr<Base_MessageContextProviderV2<Source>> aProvider (
        new Base_ConstantMessageContextProviderV2<Source> (theContextText.ToExtendedString()));
    const boost::shared_ptr<Base_GDriverApplier<Source>> anApplier (new IGESG_DriverApplier());
    aGenerator->Impl().AddHandledObjectMapper (anApplier, aProvider);
    return aGenerator;
}

boost::shared_ptr<Base_GeneratorV2> IGESG_GeneratorHelper::Create()
{
    return Create (Base_UTF16String(), std::make_shared<IGES_ReaderParametersImpl>(), nullptr);
}

const IGES_ReaderParametersImpl& IGESGTopo_GeneratorContext::ParametersOf (const Base_GeneratorV2& theGenerator)
{
    if (const IGESGTopo_GeneratorContext* aContext = dynamic_cast<const IGESGTopo_GeneratorContext*> (theGenerator.Context().get())) {
        return aContext->Parameters().IgesImpl();
    }
    // A generator with another kind of context, or none, gets the defaults. Being static, they
    // outlive the call that returns a reference to them.
    static const IGES_ReaderParametersImpl THE_DEFAULTS;
    return THE_DEFAULTS;
}

} // namespace internal
} // namespace velto
