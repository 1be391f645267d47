/*
 * Keeps the settings of one part and makes generators from them on request. Build leaves the
 * wiring to IFCG_GeneratorHelper::Create, then gives the entity model and both memos to the new
 * generator's context. Generators of one builder share those three, while each has a context of
 * its own.
 */
#include <IFCG_GeneratorBuilder.hxx>

#include <Base_GeneratorV2.hxx>

#include <IFCG_GeneratorContext.hxx>
#include <IFCG_GeneratorHelper.hxx>
#include <IFC_ReaderParameters.hxx>

namespace velto {
namespace internal {

IFCG_GeneratorBuilder::IFCG_GeneratorBuilder (const Base_UTF16String&                           theName,
                                              const std::shared_ptr<IFC_ReaderParametersImpl>&  theParameters,
                                              std::shared_ptr<Base_RWInfo>                      theRWInfo,
                                              double                                            theLengthCoefficient,
                                              double                                            theAngleCoefficient)
    : myParameters (theParameters),
      myRWInfo (std::move (theRWInfo)),
      myName (theName),
      myLengthCoefficient (theLengthCoefficient),
      myAngleCoefficient (theAngleCoefficient)
{}

boost::shared_ptr<Base_GeneratorV2> IFCG_GeneratorBuilder::Build() const
{
    const boost::shared_ptr<Base_GeneratorV2> aGenerator =
        IFCG_GeneratorHelper::Create (myName, myParameters, myRWInfo, myLengthCoefficient, myAngleCoefficient);
    // Create takes neither model nor memos, so they are set here, before a driver can look them
    // up. Those never given to the builder are passed on as null.
    if (const auto aContext = std::dynamic_pointer_cast<IFCG_GeneratorContext> (aGenerator->Context())) {
        aContext->SetEntities (myEntities);
        aContext->SetBooleanMemo (myBooleanMemo);
        aContext->SetSoundFaceMemo (mySoundFaceMemo);
    }
    return aGenerator;
}

} // namespace internal
} // namespace velto
