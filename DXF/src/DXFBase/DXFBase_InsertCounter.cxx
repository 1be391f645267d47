#include <DXFBase_InsertCounter.hxx>

#include <DXFBase_PairReader.hxx>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! One entity: an insert names a block; anything else is one entity.
struct DXFBase_InsertCounter_Item
{
    std::string Block; //!< upper case; empty for an entity that is no insert
};

typedef std::vector<DXFBase_InsertCounter_Item> DXFBase_InsertCounter_Items;

std::string DXFBase_InsertCounter_Upper (std::string theText)
{
    std::transform (theText.begin(), theText.end(), theText.begin(),
                    [] (unsigned char c) { return static_cast<char> (std::toupper (c)); });
    return theText;
}

class DXFBase_InsertCounter_Expander
{
public:
    DXFBase_InsertCounter_Expander (const std::unordered_map<std::string, DXFBase_InsertCounter_Items>& theBlocks, size_t theLimit)
    : myBlocks (theBlocks), myLimit (theLimit)
    {}

    size_t Items (const DXFBase_InsertCounter_Items& theItems, size_t theDepth)
    {
        size_t aTotal = 0;
        for (const DXFBase_InsertCounter_Item& anItem : theItems) {
            aTotal = Add (aTotal, anItem.Block.empty() ? 1 : Block (anItem.Block, theDepth + 1));
            if (aTotal > myLimit) {
                break;
            }
        }
        return aTotal;
    }

private:
    size_t Block (const std::string& theName, size_t theDepth)
    {
        const auto aKnown = myCounts.find (theName);
        if (aKnown != myCounts.end()) {
            return aKnown->second;
        }
        const auto aBlock = myBlocks.find (theName);
        if (aBlock == myBlocks.end()) {
            return 1;
        }
        // A block met again while it is counted inserts itself; nesting this
        // deep is no drawing either.
        myCounts[theName] = myLimit + 1;
        const size_t aCount = theDepth > 256 ? myLimit + 1 : Items (aBlock->second, theDepth);
        myCounts[theName] = aCount;
        return aCount;
    }

    size_t Add (size_t theA, size_t theB) const { return theA > myLimit || theB > myLimit - theA ? myLimit + 1 : theA + theB; }

    const std::unordered_map<std::string, DXFBase_InsertCounter_Items>& myBlocks;
    std::unordered_map<std::string, size_t>                            myCounts;
    size_t                                                             myLimit;
};

} // namespace

size_t DXFBase_InsertCounter::Count (const char* theData, size_t theSize, size_t theLimit)
{
    std::unordered_map<std::string, DXFBase_InsertCounter_Items> aBlocks;
    DXFBase_InsertCounter_Items                                  aModel;
    DXFBase_InsertCounter_Items*                                 anOwner = nullptr;
    DXFBase_InsertCounter_Item*                                  anItem  = nullptr;
    std::string        aSection, aBlockName;
    bool               isSectionName = false, isBlockHeader = false;
    DXFBase_PairReader aPairs (theData, theSize);
    while (aPairs.Next()) {
        const std::string& aCode  = aPairs.Code();
        const std::string& aValue = aPairs.Value();
        if (aCode == "0") {
            anItem        = nullptr;
            isSectionName = aValue == "SECTION";
            isBlockHeader = false;
            if (aValue == "ENDSEC") {
                aSection.clear();
                anOwner = nullptr;
            } else if (aSection == "BLOCKS" && aValue == "BLOCK") {
                isBlockHeader = true;
                anOwner       = nullptr;
            } else if (aSection == "BLOCKS" && aValue == "ENDBLK") {
                anOwner = nullptr;
            } else if (anOwner) {
                anOwner->emplace_back();
                anItem = &anOwner->back();
                if (aValue != "INSERT") {
                    anItem = nullptr;
                }
            }
            continue;
        }
        if (isSectionName && aCode == "2") {
            aSection      = aValue;
            isSectionName = false;
            anOwner       = aSection == "ENTITIES" ? &aModel : nullptr;
            continue;
        }
        if (isBlockHeader && aCode == "2") {
            aBlockName = DXFBase_InsertCounter_Upper (aValue);
            anOwner    = &aBlocks[aBlockName];
            anOwner->clear();
            isBlockHeader = false;
            continue;
        }
        if (anItem && aCode == "2") {
            anItem->Block = DXFBase_InsertCounter_Upper (aValue);
        }
    }
    // Only the inserts of the model: its other entities are in the file.
    DXFBase_InsertCounter_Items anInserts;
    std::copy_if (aModel.begin(), aModel.end(), std::back_inserter (anInserts),
                  [] (const DXFBase_InsertCounter_Item& theItem) { return !theItem.Block.empty(); });
    DXFBase_InsertCounter_Expander anExpander (aBlocks, theLimit);
    return anExpander.Items (anInserts, 0);
}

} // namespace internal
} // namespace velto
