/*
 * Decodes Huffman code text by rebuilding the code tree from the entry counts of the first
 * probability table. Leaves enter a min-heap in table order, and the two lightest nodes are joined
 * until one root is left. The bits then lead from the root to a leaf for each value. No codes are
 * stored, so the tree must come out exactly as the writer built it, which makes the heap's
 * handling of equal weights part of the format.
 */
#include <JTCodec_HuffmanCodec.hxx>

#include <JTCodec_CodecDriver.hxx>

namespace velto {
namespace internal {

namespace {

//! A node of the code tree, held in one array: children are indices
//! (-1 for none); Left is reached by a 1 bit.
struct JTCodec_HuffNode
{
    // 64 bits wide, to hold the sums of counts that collect towards the root.
    int64_t Weight = 0;
    int32_t Left   = -1;
    int32_t Right  = -1;
    // Index into the table's entries for a leaf, -1 for an inner node.
    int32_t Entry  = -1;
};

//! The tie-breaking min-heap the code assignment depends on (1-based).
class JTCodec_HuffHeap
{
public:
    // The entry at index 0 is a placeholder, so the parent of p is p / 2 and its children are 2p
    // and 2p + 1. The heap points to the node vector and not to its elements, which lets the
    // vector grow while the heap is in use.
    explicit JTCodec_HuffHeap (const std::vector<JTCodec_HuffNode>& theNodes) : myNodes (&theNodes), myHeap (1, -1) {}

    size_t Size() const { return myHeap.size() - 1; }

    void Push (int32_t theNode)
    {
        myHeap.push_back (theNode);
        size_t p = myHeap.size() - 1;
        // The strict comparison keeps a new node below a parent of equal weight; moving it up
        // would give other codes.
        while (p > 1 && Weight (myHeap[p / 2]) > Weight (theNode)) {
            myHeap[p] = myHeap[p / 2];
            p /= 2;
        }
        myHeap[p] = theNode;
    }

    // Needs a non-empty heap. The last node is taken out and sinks from the top until both
    // children are heavier.
    int32_t Pop()
    {
        const int32_t aTop  = myHeap[1];
        const int32_t aLast = myHeap.back();
        myHeap.pop_back();
        const size_t m = myHeap.size() - 1;
        if (m == 0) {
            return aTop;
        }
        size_t u = 1, c = 2;
        while (c <= m) {
            // Of two equal children the left one moves up.
            if (c < m && Weight (myHeap[c]) > Weight (myHeap[c + 1])) {
                ++c;
            }
            // Also strict, so the sinking node goes below a child of its own weight.
            if (Weight (aLast) < Weight (myHeap[c])) {
                break;
            }
            myHeap[u] = myHeap[c];
            u         = c;
            c *= 2;
        }
        myHeap[u] = aLast;
        return aTop;
    }

private:
    int64_t Weight (int32_t theNode) const { return (*myNodes)[static_cast<size_t> (theNode)].Weight; }

    const std::vector<JTCodec_HuffNode>* myNodes;
    std::vector<int32_t>                 myHeap;
};

} // namespace

template <typename T>
bool JTCodec_HuffmanCodec<T>::Decode (const std::vector<uint32_t>& theCodeText,
                                      int32_t                      theCodeTextLength,
                                      int32_t                      theValueCount,
                                      const Tables&                theTables,
                                      const Values&                theOOBValues,
                                      int32_t,
                                      Values& theValues,
                                      int) const
{
    if (theValueCount < 0 || theValueCount > JTCodec_CodecDriver::MaxValues || theTables.empty() || theCodeTextLength < 0
        || static_cast<int64_t> (theCodeTextLength) > 32 * static_cast<int64_t> (theCodeText.size())) {
        return false;
    }
    // Only table 0 decodes; a tree of one leaf has no codes at all.
    const jtspec::ProbContext2<T>& aTable = theTables.front();
    if (aTable.Entries.size() < 2) {
        return false;
    }
    std::vector<JTCodec_HuffNode> aNodes;
    // Room for n leaves and the n - 1 inner nodes that join them.
    aNodes.reserve (2 * aTable.Entries.size());
    JTCodec_HuffHeap aHeap (aNodes);
    for (size_t i = 0; i < aTable.Entries.size(); ++i) {
        JTCodec_HuffNode aLeaf;
        aLeaf.Weight = aTable.Entries[i].Count;
        aLeaf.Entry  = static_cast<int32_t> (i);
        aNodes.push_back (aLeaf);
        aHeap.Push (static_cast<int32_t> (i));
    }
    // The first node popped becomes the 1 branch. Counts 1, 1, 2 first join entries 0 and 1 into a
    // node of weight 2; entry 2 is then popped before that node, so the codes are 01, 00 and 1.
    while (aHeap.Size() >= 2) {
        const int32_t    a = aHeap.Pop();
        const int32_t    b = aHeap.Pop();
        JTCodec_HuffNode anInner;
        anInner.Weight = aNodes[static_cast<size_t> (a)].Weight + aNodes[static_cast<size_t> (b)].Weight;
        anInner.Left   = a;
        anInner.Right  = b;
        aNodes.push_back (anInner);
        aHeap.Push (static_cast<int32_t> (aNodes.size() - 1));
    }
    const int32_t aRoot = aHeap.Pop();

    // Sized to the expected count up front, so the loop can detect surplus values. If decoding
    // fails later, theValues stays partly filled.
    theValues.assign (static_cast<size_t> (theValueCount), T (0));
    size_t            anOut = 0, anOOB = 0;
    int32_t           aNode = aRoot;
    jtspec::BitReader aReader (theCodeText, theCodeTextLength);
    while (aReader.BitsRead() < theCodeTextLength) {
        uint32_t aBit = 0;
        if (!aReader.GetBit (aBit)) {
            return false;
        }
        // This is always an inner node: the walk returns to the root after each leaf, and with two
        // or more entries the root has children.
        const JTCodec_HuffNode& aCurrent = aNodes[static_cast<size_t> (aNode)];
        aNode                            = aBit != 0 ? aCurrent.Left : aCurrent.Right;
        const JTCodec_HuffNode& aNext    = aNodes[static_cast<size_t> (aNode)];
        // Inner nodes have both children, so testing one is enough to tell them from leaves.
        if (aNext.Left >= 0) {
            continue;
        }
        if (anOut >= theValues.size()) {
            return false;
        }
        const jtspec::CntxEntry2<T>& anEntry = aTable.Entries[static_cast<size_t> (aNext.Entry)];
        // Symbol -2 marks a value missing from the table; it is taken from the out-of-band list,
        // which is used up in order.
        if (anEntry.Symbol == -2) {
            if (anOOB >= theOOBValues.size()) {
                return false;
            }
            theValues[anOut++] = theOOBValues[anOOB++];
        } else {
            theValues[anOut++] = anEntry.Value;
        }
        aNode = aRoot;
    }
    // a text that stops inside a code or short of the count is damaged
    return aNode == aRoot && anOut == theValues.size();
}

// The template's body is visible only here, so each value type in use needs its instantiation in
// this place.
template class JTCodec_HuffmanCodec<int32_t>;
template class JTCodec_HuffmanCodec<double>;

} // namespace internal
} // namespace velto
