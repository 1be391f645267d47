/*
 * Keeps the state that scene-graph conversions share, in three maps behind one mutex. Two maps are
 * keyed by a copy of a name's UTF-16 text, the third by the address of a segment. Each lookup or
 * insertion takes the lock for itself, so a failed find followed by an emplace is not one atomic
 * step: another thread may add the name in between, and its entry then stays. ShareProvider
 * instead searches and inserts under a single lock.
 */
#include <JTModelXDEG_LSGConverterContext.hxx>

#include <JTDS_SingleElementSegment.hxx>
#include <JTModelXDEG_PolyRepresentationProvider.hxx>

#include <JTModelXDEG_PartPMIContext.hxx>

#include <ModelData_ModelImpl.hxx>

namespace velto {
namespace internal {

namespace {

std::u16string JTModelXDEG_LSGConverterContext_Key (const TCollection_ExtendedString& theName)
{
    const Standard_ExtString aText = theName.ToExtString();
    // The explicit length keeps the whole text, even with a zero character inside. Keys compare
    // unit by unit, so names differing only in case are different entries.
    return std::u16string (reinterpret_cast<const char16_t*> (aText), static_cast<size_t> (theName.Length()));
}

} // namespace

// theModel must not be null, as its repository is bound by reference here, and it must outlive
// this context.
JTModelXDEG_LSGConverterContext::JTModelXDEG_LSGConverterContext (const TCollection_ExtendedString&   theDirectory,
                                                                  const FactoryPtr&                   theFactory,
                                                                  const JT_ReaderParameters&          theParameters,
                                                                  const std::shared_ptr<Base_RWInfo>& theInfo,
                                                                  double                              theUnitCoef,
                                                                  ModelData_ModelImpl*                theModel)
    : myDirectory (theDirectory),
      myFactory (theFactory),
      myParameters (theParameters),
      myInfo (theInfo),
      myUnitCoef (theUnitCoef),
      myModel (theModel),
      myRepository (theModel->AppearanceRepository())
{}

ModelData_SceneGraphElementImpl* JTModelXDEG_LSGConverterContext::FindTarget (const TCollection_ExtendedString& theName) const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    const auto                  anIt = myTargets.find (JTModelXDEG_LSGConverterContext_Key (theName));
    return anIt == myTargets.end() ? nullptr : anIt->second;
}

void JTModelXDEG_LSGConverterContext::EmplaceTarget (const TCollection_ExtendedString& theName, ModelData_SceneGraphElementImpl* theElement)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myTargets.emplace (JTModelXDEG_LSGConverterContext_Key (theName), theElement);
}

std::shared_ptr<JTModelXDEG_PartPMIContext> JTModelXDEG_LSGConverterContext::FindPMIContext (const TCollection_ExtendedString& theName) const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    const auto                  anIt = myPMIContexts.find (JTModelXDEG_LSGConverterContext_Key (theName));
    // The pointer is copied under the lock, so the caller's context stays alive whatever happens
    // to the map later.
    return anIt == myPMIContexts.end() ? std::shared_ptr<JTModelXDEG_PartPMIContext>() : anIt->second;
}

void JTModelXDEG_LSGConverterContext::EmplacePMIContext (const TCollection_ExtendedString&                  theName,
                                                         const std::shared_ptr<JTModelXDEG_PartPMIContext>& theContext)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    // As with targets, emplace leaves an existing entry for the name untouched.
    myPMIContexts.emplace (JTModelXDEG_LSGConverterContext_Key (theName), theContext);
}

std::shared_ptr<JTModelXDEG_PolyRepresentationProvider> JTModelXDEG_LSGConverterContext::ShareProvider (
    const std::shared_ptr<JTModelXDEG_PolyRepresentationProvider>& theProvider)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    const JTDS_SingleElementSegment* aSegment = theProvider->Segment().get();
    for (auto aRange = myProviders.equal_range (aSegment); aRange.first != aRange.second; ++aRange.first) {
        const std::shared_ptr<JTModelXDEG_PolyRepresentationProvider>& aKept = aRange.first->second;
        // Coefficients are compared exactly. For one segment, providers with coefficients 1 and 10
        // are both kept, and a third with 1 and an equal appearance gets the first back.
        if (aKept->UnitCoef() == theProvider->UnitCoef() && aKept->Appearance() == theProvider->Appearance()) {
            return aKept;
        }
    }
    // This lookup must precede the emplace below, or it could find theProvider itself.
    const auto aFirst = myProviders.find (aSegment);
    if (aFirst != myProviders.end()) {
        theProvider->ShareSegmentWith (*aFirst->second);
    }
    myProviders.emplace (aSegment, theProvider);
    return theProvider;
}

} // namespace internal
} // namespace velto
