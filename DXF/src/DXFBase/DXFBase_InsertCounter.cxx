#include <DXFBase_InsertCounter.hxx>

#include <DXFBase_Insert.hxx>
#include <DXFBase_PairReader.hxx>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! One entity: an insert names a block; anything else is one entity.
struct DXFBase_InsertCounter_Item
{
    std::string Block;            //!< upper case; empty for an entity that is no insert
    size_t      Copies[2] = { 1, 1 }; //!< the columns and the rows of an array insert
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
    DXFBase_InsertCounter_Expander (const std::unordered_map<std::string, DXFBase_InsertCounter_Items>& theBlocks,
                                    const std::unordered_map<std::string, std::string>&                 theNames,
                                    size_t                                                             theLimit)
    : myBlocks (theBlocks), myNames (theNames), myLimit (theLimit)
    {}

    //! Why the count went past the limit when a block did it; else empty.
    const std::string& Fault() const { return myFault; }

    size_t Items (const DXFBase_InsertCounter_Items& theItems, size_t theDepth)
    {
        size_t aTotal = 0;
        for (const DXFBase_InsertCounter_Item& anItem : theItems) {
            size_t anEntities = 1;
            if (!anItem.Block.empty()) {
                // A block that is not defined places nothing, however many copies.
                anEntities = Block (anItem.Block, theDepth + 1);
                if (myBlocks.count (anItem.Block)) {
                    anEntities = Times (Times (anEntities, anItem.Copies[0]), anItem.Copies[1]);
                }
            }
            aTotal = Add (aTotal, anEntities);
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
        const std::string& aName = myNames.at (theName);
        if (myOpen.count (theName)) {
            fault ("block \"" + aName + "\" inserts itself, directly or through other blocks");
            return myLimit + 1;
        }
        if (theDepth > DXFBase_InsertCounter::MaxDepth) {
            fault ("block \"" + aName + "\" is nested more than " + std::to_string (DXFBase_InsertCounter::MaxDepth) + " blocks deep");
            return myLimit + 1;
        }
        myOpen.insert (theName);
        const size_t aCount = Items (aBlock->second, theDepth);
        myOpen.erase (theName);
        myCounts[theName] = aCount;
        return aCount;
    }

    void fault (const std::string& theText)
    {
        if (myFault.empty()) {
            myFault = theText;
        }
    }

    size_t Add (size_t theA, size_t theB) const { return theA > myLimit || theB > myLimit - theA ? myLimit + 1 : theA + theB; }

    size_t Times (size_t theA, size_t theB) const
    {
        return theA == 0 || theB == 0 ? 0 : theA > myLimit || theB > myLimit / theA ? myLimit + 1 : theA * theB;
    }

    const std::unordered_map<std::string, DXFBase_InsertCounter_Items>& myBlocks;
    const std::unordered_map<std::string, std::string>&                myNames; //!< as written, by upper-case name
    std::unordered_map<std::string, size_t>                            myCounts;
    std::unordered_set<std::string>                                    myOpen;  //!< blocks being counted
    std::string                                                        myFault;
    size_t                                                             myLimit;
};

} // namespace

size_t DXFBase_InsertCounter::Count (const char* theData, size_t theSize, size_t theLimit, std::string* theFault)
{
    std::unordered_map<std::string, DXFBase_InsertCounter_Items> aBlocks;
    std::unordered_map<std::string, std::string>                 aNames;
    DXFBase_InsertCounter_Items                                  aModel;
    DXFBase_InsertCounter_Items*                                 anOwner = nullptr;
    DXFBase_InsertCounter_Item*                                  anItem  = nullptr;
    std::string        aSection, aBlockName;
    bool               isSectionName = false, isBlockHeader = false;
    DXFBase_PairReader aPairs (theData, theSize);
    while (aPairs.Next()) {
        const int              aCode  = aPairs.GroupCode();
        const std::string_view aValue = aPairs.Value();
        if (aCode == 0) {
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
        if (isSectionName && aCode == 2) {
            aSection      = std::string (aValue);
            isSectionName = false;
            anOwner       = aSection == "ENTITIES" ? &aModel : nullptr;
            continue;
        }
        // A name longer than any is none (the drawing's reader tells it).
        if (aCode == 2 && aValue.size() > DXFBase_PairReader::MaxNameLength && !isSectionName) {
            if (isBlockHeader) {
                anOwner       = nullptr;
                isBlockHeader = false;
            }
            continue;
        }
        if (isBlockHeader && aCode == 2) {
            aBlockName         = DXFBase_InsertCounter_Upper (std::string (aValue));
            aNames[aBlockName] = std::string (aValue);
            anOwner    = &aBlocks[aBlockName];
            anOwner->clear();
            isBlockHeader = false;
            continue;
        }
        if (anItem && aCode == 2) {
            anItem->Block = DXFBase_InsertCounter_Upper (std::string (aValue));
        } else if (anItem && (aCode == 70 || aCode == 71)) {
            anItem->Copies[aCode == 70 ? 0 : 1] = std::max<size_t> (DXFBase_Insert::Copies (aValue, theLimit), 1);
        }
    }
    // Only the inserts of the model: its other entities are in the file.
    DXFBase_InsertCounter_Items anInserts;
    std::copy_if (aModel.begin(), aModel.end(), std::back_inserter (anInserts),
                  [] (const DXFBase_InsertCounter_Item& theItem) { return !theItem.Block.empty(); });
    DXFBase_InsertCounter_Expander anExpander (aBlocks, aNames, theLimit);
    const size_t                   aCount = anExpander.Items (anInserts, 0);
    if (theFault) {
        *theFault = aCount > theLimit ? anExpander.Fault() : std::string();
    }
    return aCount;
}

} // namespace internal
} // namespace velto
