/*
 * Collects named groups and the elements they refer to in one walk of the scene graph, then writes
 * one layer per group into the target model. A common visitor template holds the groups, the
 * element lists by key and the final build; its two subclasses decide what an element is recorded
 * under and how a piece of a group's list becomes a key. Layer filters use integer keys from a
 * property, reference sets use element names. The build has to follow the complete walk, since a
 * group can be met before its members. The walk also edits the property tables of the source
 * elements.
 */
#include <JTModelXDEG_LayerConverter.hxx>

#include <JTModelXDEG_PropertyDataAccumulator.hxx>

#include <Base_Logger.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! The pieces of a comma-separated list, empty ones dropped.
std::vector<std::string> JTModelXDEG_LayerConverter_Split (const std::string& theList)
{
    std::vector<std::string> aPieces;
    size_t                   aStart = 0;
    // The bound includes the size itself, and the step past the end stops the loop. For "1,,2" the
    // start goes 0, 2, 3, 5: "1" is kept, the empty piece at 2 is dropped, "2" is kept, and 5
    // exceeds the length 4.
    while (aStart <= theList.size()) {
        const size_t anEnd = std::min (theList.find (',', aStart), theList.size());
        if (anEnd > aStart) {
            aPieces.push_back (theList.substr (aStart, anEnd - aStart));
        }
        aStart = anEnd + 1;
    }
    return aPieces;
}

//! The common part of the two conversions: the groups found, the elements
//! recorded under each key, and the build of the layers.
template <typename Key>
class JTModelXDEG_LayerConverter_Visitor : public ModelData_Model::CombinedElementVisitor
{
public:
    // The prefix selects, through the property accumulator, which properties of a table are taken
    // as groups.
    explicit JTModelXDEG_LayerConverter_Visitor (const char* thePrefix) : myPrefix (thePrefix) {}

    JTModelXDEG_LayerConverter_Visitor (const JTModelXDEG_LayerConverter_Visitor&)            = delete;
    JTModelXDEG_LayerConverter_Visitor& operator= (const JTModelXDEG_LayerConverter_Visitor&) = delete;

    // Returning true keeps the walk going down, so nested elements are visited whatever their
    // parent held.
    bool VisitEnter (const ModelData_SceneGraphElement& theElement) override
    {
        Visit (theElement);
        return true;
    }
    using ModelData_Model::CombinedElementVisitor::VisitEnter;

    // Resolves the groups against the recorded elements. Call it once, after the walk: a second
    // call would add the layers again.
    void BuildLayers (const ModelData_Model& theTarget)
    {
        ModelData_Model aTarget = theTarget;
        for (const std::pair<Base_UTF16String, std::string>& aGroup : myGroups) {
            ModelData_Layer aLayer (aGroup.first);
            for (const std::string& aPiece : JTModelXDEG_LayerConverter_Split (aGroup.second)) {
                Key aKey;
                // A piece that gives no key costs only that piece; the rest of the group is still
                // resolved.
                if (!ToKey (aPiece, aKey)) {
                    continue;
                }
                // Looked up with find, not the index operator, so that a key without elements adds
                // no empty list to the map.
                const auto aMembers = myMembers.find (aKey);
                if (aMembers == myMembers.end()) {
                    continue;
                }
                for (const ModelData_SceneGraphElement& anElement : aMembers->second) {
                    aLayer.Add (anElement);
                }
            }
            // The layer is added even when none of its pieces matched, so an empty group still
            // shows up as a layer by name.
            aTarget.AddLayer (aLayer);
        }
    }

protected:
    virtual void Visit (const ModelData_SceneGraphElement& theElement) = 0;
    virtual bool ToKey (const std::string& thePiece, Key& theKey) const = 0;

    // Keeps a list free of repeats and in the order of the walk. An element whose property reads
    // "3,3" is recorded once under 3. The scan is linear, so the cost grows with the square of the
    // elements under one key.
    void Record (const Key& theKey, const ModelData_SceneGraphElement& theElement)
    {
        std::vector<ModelData_SceneGraphElement>& aList = myMembers[theKey];
        for (const ModelData_SceneGraphElement& anOther : aList) {
            if (anOther == theElement) {
                return;
            }
        }
        aList.push_back (theElement);
    }

protected:
    // Pairs of group name and its comma-separated list, filled by the accumulators during the walk
    // and read in BuildLayers.
    JTModelXDEG_PropertyDataAccumulator::GroupList         myGroups;
    std::map<Key, std::vector<ModelData_SceneGraphElement>> myMembers;
    Base_UTF16String                                       myPrefix;
};

// Keys are layer numbers. An element with a "LAYER" property is a member of those layers; another
// element may carry the filters themselves.
class JTModelXDEG_LayerConverter_Filters : public JTModelXDEG_LayerConverter_Visitor<int>
{
public:
    JTModelXDEG_LayerConverter_Filters() : JTModelXDEG_LayerConverter_Visitor<int> ("LAYERFILTER") {}

protected:
    void Visit (const ModelData_SceneGraphElement& theElement) override
    {
        ModelData_PropertyTable aTable = theElement.Properties();
        if (aTable.IsNull()) {
            return;
        }
        static const Base_UTF16String THE_LAYER ("LAYER");
        static const Base_UTF16String THE_ACTIVE ("ACTIVELAYERFILTER");
        Base_UTF16String              aValue;
        // The value may list several numbers, and the element is recorded under each that parses:
        // "1, 5" puts it under 1 and 5. The property is removed afterwards, even if no piece was a
        // number.
        if (aTable.FindProperty (THE_LAYER, aValue, true)) {
            for (const std::string& aPiece : JTModelXDEG_LayerConverter_Split (aValue.ToUTF8().Data())) {
                int aKey = 0;
                if (ToKey (aPiece, aKey)) {
                    Record (aKey, theElement);
                }
            }
            aTable.Remove (THE_LAYER, false);
            return;
        }
        // The accumulator appends to the shared group list, so filters from different elements end
        // up together. Removal is a separate step after the pass over the table has finished.
        JTModelXDEG_PropertyDataAccumulator anAccumulator (myGroups, myPrefix);
        aTable.Accept (anAccumulator);
        anAccumulator.RemoveAccumulatedPropertyFromPT (aTable);
        aTable.Remove (THE_ACTIVE, false);
    }

    // Used for both sides of the match, the element's property and the filter's list, so " 7" and
    // "7" meet under the same key.
    bool ToKey (const std::string& thePiece, int& theKey) const override
    {
        const size_t aFirst = thePiece.find_first_not_of (" \t");
        const size_t aLast  = thePiece.find_last_not_of (" \t");
        const std::string aText = aFirst == std::string::npos ? std::string() : thePiece.substr (aFirst, aLast - aFirst + 1);
        char*             anEnd = nullptr;
        // strtol reports overflow only through errno and does not reset it, so an old ERANGE would
        // reject a good number.
        errno                   = 0;
        const long aValue       = aText.empty() ? 0 : std::strtol (aText.c_str(), &anEnd, 10);
        // The empty test must come first: for empty text strtol is not called and anEnd is still
        // null. "12a" fails because parsing stops at "a"; 3000000000 fails because it exceeds
        // INT_MAX or, where long has 32 bits, sets ERANGE.
        if (aText.empty() || *anEnd != '\0' || errno == ERANGE || aValue < INT_MIN || aValue > INT_MAX) {
            VELTO_LOG_WARNING ("Layer number \"" << thePiece << "\" is not a number; skipped");
            return false;
        }
        theKey = static_cast<int> (aValue);
        return true;
    }
};

// Keys are element names, so elements of the same name are all recorded under it and join the same
// layers.
class JTModelXDEG_LayerConverter_RefSets : public JTModelXDEG_LayerConverter_Visitor<std::string>
{
public:
    JTModelXDEG_LayerConverter_RefSets() : JTModelXDEG_LayerConverter_Visitor<std::string> ("REFSET") {}

protected:
    void Visit (const ModelData_SceneGraphElement& theElement) override
    {
        // Done before the table is looked at, so an element without properties can still be a
        // member of a set.
        Record (theElement.Name().ToUTF8().Data(), theElement);
        ModelData_PropertyTable aTable = theElement.Properties();
        if (aTable.IsNull()) {
            return;
        }
        // Removed before the accumulator runs, because the first two names begin with the same
        // "REFSET" prefix that it collects and would otherwise be candidates for groups.
        for (const char* aName : {"REFSET_META", "REFSET_CURRENT", "JTTK_MULTICAD_REFSET", "SUBNODE"}) {
            aTable.Remove (Base_UTF16String (aName), true);
        }
        JTModelXDEG_PropertyDataAccumulator anAccumulator (myGroups, myPrefix);
        aTable.Accept (anAccumulator);
        anAccumulator.RemoveAccumulatedPropertyFromPT (aTable);
    }

    // Drops everything up to the first closing bracket: "[2]Bolt" gives "Bolt", and "Bolt" without
    // a bracket stays as it is. Each piece gives a key, so nothing is rejected here.
    bool ToKey (const std::string& thePiece, std::string& theKey) const override
    {
        const size_t aBracket = thePiece.find (']');
        theKey                = aBracket == std::string::npos ? thePiece : thePiece.substr (aBracket + 1);
        return true;
    }
};

// V picks the kind of conversion and R the kind of root. The visitor lives for one run, so no
// groups or members carry over to the next.
template <typename V, typename R>
void JTModelXDEG_LayerConverter_Run (const R& theRoot, const ModelData_Model& theTarget)
{
    V                                        aVisitor;
    ModelData_SceneGraphElementUniqueVisitor aUnique (aVisitor);
    theRoot.Accept (aUnique);
    aVisitor.BuildLayers (theTarget);
}

} // namespace

void JTModelXDEG_LayerConverter::ConvertLayerFilters (const ModelData_Model& theRoot, const ModelData_Model& theTarget)
{
    JTModelXDEG_LayerConverter_Run<JTModelXDEG_LayerConverter_Filters> (theRoot, theTarget);
}

void JTModelXDEG_LayerConverter::ConvertLayerFilters (const ModelData_SceneGraphElement& theRoot, const ModelData_Model& theTarget)
{
    JTModelXDEG_LayerConverter_Run<JTModelXDEG_LayerConverter_Filters> (theRoot, theTarget);
}

void JTModelXDEG_LayerConverter::ConvertReferenceSets (const ModelData_Model& theRoot, const ModelData_Model& theTarget)
{
    JTModelXDEG_LayerConverter_Run<JTModelXDEG_LayerConverter_RefSets> (theRoot, theTarget);
}

void JTModelXDEG_LayerConverter::ConvertReferenceSets (const ModelData_SceneGraphElement& theRoot, const ModelData_Model& theTarget)
{
    JTModelXDEG_LayerConverter_Run<JTModelXDEG_LayerConverter_RefSets> (theRoot, theTarget);
}

} // namespace internal
} // namespace velto
