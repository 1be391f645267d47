#include <JTModelXDEWG_LayerConverter.hxx>

#include <JTBase_PropertyHelper.hxx>
#include <JTBase_Tools.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Part.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Collects the names of text properties that begin with the key.
class PropertyVisitorWithCounter : public ModelData_Model::CombinedElementVisitor
{
public:
    explicit PropertyVisitorWithCounter (const std::string& theKey) : myKey (theKey) {}

    bool VisitEnter (const ModelData_SceneGraphElement& theElement) override
    {
        const ModelData_PropertyTable aTable = theElement.Properties();
        if (!aTable.IsNull()) {
            VoidPropertyDataAccumulator anAccumulator (*this);
            aTable.Accept (anAccumulator);
        }
        return true;
    }

    std::set<std::string> Names;

private:
    class VoidPropertyDataAccumulator : public ModelData_PropertyTable::VoidVisitor
    {
    public:
        explicit VoidPropertyDataAccumulator (PropertyVisitorWithCounter& theOwner) : myOwner (theOwner) {}
        using ModelData_PropertyTable::VoidVisitor::operator();
        void operator() (const Base_UTF16String& theName, const Base_UTF16String&) override
        {
            const std::string aName = theName.ToUTF8().Data();
            if (aName.compare (0, myOwner.myKey.size(), myOwner.myKey) == 0 && aName != "REFSET_META" && aName != "REFSET_CURRENT") {
                myOwner.Names.insert (aName);
            }
        }

    private:
        PropertyVisitorWithCounter& myOwner;
    };

    std::string myKey;
};

} // namespace

int JTModelXDEWG_LayerConverter::StartIndex (const ModelData_Model& theModel, bool theIsLayerFilters)
{
    const TCollection_ExtendedString& aKey = theIsLayerFilters ? JTBase_PropertyHelper::LAYERFILTERString() : JTBase_PropertyHelper::REFSETString();
    PropertyVisitorWithCounter        aCounter (JTBase_Tools::ToUTF8 (aKey));
    theModel.Accept (aCounter);
    return static_cast<int> (aCounter.Names.size());
}

void JTModelXDEWG_LayerConverter::ConvertLayers (const ModelData_Model&   theModel,
                                                 JTModelXDEWG_LayerMarks& theMarks,
                                                 ModelData_PropertyTable& theTable,
                                                 bool                     theIsLayerFilters,
                                                 int                      theStartIndex)
{
    theMarks.IsSubNode = !theIsLayerFilters;
    const std::string aKey     = JTBase_Tools::ToUTF8 (theIsLayerFilters ? JTBase_PropertyHelper::LAYERFILTERString() : JTBase_PropertyHelper::REFSETString());
    const std::string anUnnamed = JTBase_Tools::ToUTF8 (theIsLayerFilters ? JTBase_PropertyHelper::UNNAMEDFILTERString()
                                                                          : JTBase_PropertyHelper::UNNAMEDREFSETString());
    std::string                                  aRunning  = "2";
    int                                          aCounter  = 2;
    std::vector<std::pair<std::string, std::string> > anEntries; // layer name, member text
    std::unordered_map<std::string, size_t>      anEntryOf;
    std::vector<std::pair<std::string, size_t> > aKeys;          // numbered key, entry
    for (ModelData_Model::LayerIterator aLayers (theModel); aLayers.HasNext();) {
        const ModelData_Layer& aLayer = aLayers.Next();
        char                   anIndex[16];
        std::snprintf (anIndex, sizeof (anIndex), "%03i", theStartIndex + static_cast<int> (aKeys.size()));
        std::string aName = aLayer.Name().ToUTF8().Data();
        if (aName.empty()) {
            aName = anUnnamed + anIndex;
        }
        std::string aMembers = "=";
        bool        isFirst  = true;
        for (ModelData_Model::ElementIterator anIt (aLayer); anIt.HasNext();) {
            const ModelData_SceneGraphElement& anElement = anIt.Next();
            if (!isFirst) {
                aMembers += ",";
            }
            isFirst         = false;
            const auto aMark = theMarks.Marks.find (anElement);
            if (aMark != theMarks.Marks.end()) {
                aMembers += aMark->second;
                continue;
            }
            if (!theIsLayerFilters) {
                aRunning = anElement.Name().ToUTF8().Data();
            }
            theMarks.Marks.emplace (anElement, aRunning);
            aMembers += aRunning;
            if (theIsLayerFilters) {
                aRunning = std::to_string (++aCounter);
            }
        }
        const auto anExisting = anEntryOf.find (aName);
        if (anExisting != anEntryOf.end()) {
            aMembers[0] = ',';
            anEntries[anExisting->second].second += aMembers;
        } else {
            anEntryOf.emplace (aName, anEntries.size());
            aKeys.emplace_back (aKey + anIndex, anEntries.size());
            anEntries.emplace_back (aName, aMembers);
        }
    }
    for (const auto& aNumbered : aKeys) {
        const std::pair<std::string, std::string>& anEntry = anEntries[aNumbered.second];
        theTable.Add (Base_UTF16String (aNumbered.first.c_str()), Base_UTF16String ((anEntry.first + anEntry.second).c_str()));
    }
    if (theIsLayerFilters || theMarks.Marks.empty()) {
        return;
    }
    // reference sets: the unmarked siblings of marked parts get empty marks
    ModelG_WriterHelper::PathPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, ModelData_SceneGraphElementAnyFilter(), aParts, true);
    std::unordered_map<ModelData_SceneGraphElement, std::vector<ModelData_SceneGraphElement>, JTModelXDEWG_ElementHash> aChildren;
    std::vector<ModelData_SceneGraphElement> aTopLevel;
    std::vector<ModelData_SceneGraphElement> aParents;
    bool                                     isTopParent = false;
    for (const ModelG_WriterHelper::PathPart& aPart : aParts) {
        const ModelG_WriterHelper::ElementPath& aPath = aPart.second;
        if (aPath.size() == 1) {
            aTopLevel.push_back (aPath.front());
        }
        for (size_t k = 0; 2 * k + 2 < aPath.size(); ++k) {
            std::vector<ModelData_SceneGraphElement>& aList = aChildren[aPath[2 * k]];
            if (std::find (aList.begin(), aList.end(), aPath[2 * k + 2]) == aList.end()) {
                aList.push_back (aPath[2 * k + 2]);
            }
        }
        if (theMarks.Marks.count (aPart.first) == 0) {
            continue;
        }
        if (aPath.size() == 1) {
            isTopParent = true;
        } else if (aPath.size() >= 3) {
            aParents.push_back (aPath[aPath.size() - 3]);
        }
    }
    auto aMarkEmpty = [&] (const std::vector<ModelData_SceneGraphElement>& theList) {
        for (const ModelData_SceneGraphElement& aChild : theList) {
            theMarks.Marks.emplace (aChild, std::string());
        }
    };
    if (isTopParent) {
        aMarkEmpty (aTopLevel);
    }
    for (const ModelData_SceneGraphElement& aParent : aParents) {
        const auto aList = aChildren.find (aParent);
        if (aList != aChildren.end()) {
            aMarkEmpty (aList->second);
        }
    }
}

} // namespace internal
} // namespace velto
