/*
 * Routes PMI associations from an assembly to its parts by the part name found in each label.
 * GetPartPMIContext fills a map from name to part context, AddAssociation looks up that map and
 * passes the association on, and NumberOfAssociations sums over the parts. The contexts have to be
 * requested before associations are added, since an association whose part has no entry yet is
 * dropped.
 */
#include <JTModelXDEG_AssemblyPMIContext.hxx>

#include <JTModelXDEG_PartPMIContext.hxx>

#include <ModelData_PMITableImpl.hxx>

namespace velto {
namespace internal {

namespace {

std::u16string JTModelXDEG_AssemblyPMIContext_Text (const TCollection_ExtendedString& theText)
{
    return std::u16string (reinterpret_cast<const char16_t*> (theText.ToExtString()), static_cast<size_t> (theText.Length()));
}

} // namespace

JTModelXDEG_AssemblyPMIContext::JTModelXDEG_AssemblyPMIContext (const ModelData_PMITable& theTable)
    : myTable (static_cast<ModelData_PMITableImpl*> (theTable.Impl()))
{}

bool JTModelXDEG_AssemblyPMIContext::IsPartName (const TCollection_ExtendedString& theText, TCollection_ExtendedString& theName)
{
    const std::u16string aText   = JTModelXDEG_AssemblyPMIContext_Text (theText);
    const size_t         aMarker = aText.rfind (u".part;");
    if (aMarker == std::u16string::npos) {
        return false;
    }
    const std::u16string aHead = aText.substr (0, aMarker);
    // The separator is two characters, a backslash and the digit 0, not a null character, hence
    // the step of 2. For "top\0wheel.part;f1" the head is "top\0wheel", the separator sits at 3
    // and the name is "wheel".
    const size_t         aPath = aHead.rfind (u"\\0");
    const std::u16string aName = aPath == std::u16string::npos ? aHead : aHead.substr (aPath + 2);
    theName = TCollection_ExtendedString (aName.c_str());
    if (aName.empty()) {
        theName = TCollection_ExtendedString();
    }
    return true;
}

std::shared_ptr<JTModelXDEG_PartPMIContext> JTModelXDEG_AssemblyPMIContext::GetPartPMIContext (const TCollection_ExtendedString& theName)
{
    // Indexing inserts an empty pointer for a new name and the reference fills it in place, so
    // equal names share one context.
    std::shared_ptr<JTModelXDEG_PartPMIContext>& aContext = myParts[JTModelXDEG_AssemblyPMIContext_Text (theName)];
    if (!aContext) {
        aContext = std::make_shared<JTModelXDEG_PartPMIContext> (ModelData_PMITable (myTable));
    }
    return aContext;
}

void JTModelXDEG_AssemblyPMIContext::AddAssociation (const TCollection_ExtendedString& theLabel,
                                                     ModelData_ShapeType               theType,
                                                     int64_t                           theId,
                                                     const ModelData_PMIData&          theData)
{
    TCollection_ExtendedString aName;
    if (theLabel.IsEmpty() || !IsPartName (theLabel, aName)) {
        return;
    }
    // Uses find rather than indexing, so that an unknown name leaves no empty pointer in the map
    // for NumberOfAssociations to follow.
    const auto aPart = myParts.find (JTModelXDEG_AssemblyPMIContext_Text (aName));
    if (aPart != myParts.end()) {
        aPart->second->AddAssociation (theLabel, theType, theId, theData);
    }
}

size_t JTModelXDEG_AssemblyPMIContext::NumberOfAssociations() const
{
    size_t aCount = 0;
    for (const auto& aPart : myParts) {
        aCount += aPart.second->NumberOfAssociations();
    }
    return aCount;
}

} // namespace internal
} // namespace velto
