/*
 * Turns XML text into a tree of SLDRM_Tree elements and looks up names in it. Read loads the
 * stream into one buffer, lets rapidxml parse it in place, and has SLDRM_TreeFill copy names and
 * values into strings, so the result outlives the buffer. Lookups are linear scans by exact,
 * case-sensitive name.
 */
#include <SLDRM_Tree.hxx>

#include <boost/property_tree/detail/rapidxml.hpp>

#include <algorithm>
#include <iterator>

namespace velto {
namespace internal {

namespace {

namespace rx = boost::property_tree::detail::rapidxml;

//! The element's attributes and child elements into theTree.
void SLDRM_TreeFill (const rx::xml_node<char>& theNode, SLDRM_Tree& theTree)
{
    size_t anAttributes = 0;
    for (const rx::xml_attribute<char>* anAttribute = theNode.first_attribute(); anAttribute;
         anAttribute = anAttribute->next_attribute()) {
        ++anAttributes;
    }
    SLDRM_Tree::AttributeList& aList = theTree.ChangeAttributes();
    aList.reserve (anAttributes);
    for (const rx::xml_attribute<char>* anAttribute = theNode.first_attribute(); anAttribute;
         anAttribute = anAttribute->next_attribute()) {
        aList.emplace_back (std::string (anAttribute->name(), anAttribute->name_size()),
                            std::string (anAttribute->value(), anAttribute->value_size()));
    }
    // Counted first so that reserve fits the elements alone: two elements and a comment between
    // them give 2.
    size_t anElements = 0;
    for (const rx::xml_node<char>* aChild = theNode.first_node(); aChild; aChild = aChild->next_sibling()) {
        anElements += aChild->type() == rx::node_element ? 1 : 0;
    }
    std::vector<SLDRM_Tree::value_type>& aChildren = theTree.ChangeChildren();
    aChildren.reserve (anElements);
    for (const rx::xml_node<char>* aChild = theNode.first_node(); aChild; aChild = aChild->next_sibling()) {
        if (aChild->type() == rx::node_element) {
            aChildren.emplace_back (std::string (aChild->name(), aChild->name_size()), SLDRM_Tree());
            // The reference from back() stays valid here, since the recursion grows only the
            // child's own lists.
            SLDRM_TreeFill (*aChild, aChildren.back().second);
        }
    }
}

} // namespace

size_t SLDRM_Tree::count (const std::string& theName) const
{
    return static_cast<size_t> (
        std::count_if (myChildren.begin(), myChildren.end(), [&theName] (const value_type& theChild) { return theChild.first == theName; }));
}

// The pointer leads into myChildren; adding children through ChangeChildren can invalidate it.
const SLDRM_Tree* SLDRM_Tree::FindChild (const std::string& theName) const
{
    for (const value_type& aChild : myChildren) {
        if (aChild.first == theName) {
            return &aChild.second;
        }
    }
    return nullptr;
}

const std::string* SLDRM_Tree::FindAttribute (const std::string& theName) const
{
    for (const std::pair<std::string, std::string>& anAttribute : myAttributes) {
        if (anAttribute.first == theName) {
            return &anAttribute.second;
        }
    }
    return nullptr;
}

bool SLDRM_Tree::Read (std::istream& theStream, SLDRM_Tree& theTree, std::string& theError)
{
    std::vector<char> aText ((std::istreambuf_iterator<char> (theStream.rdbuf())), std::istreambuf_iterator<char>());
    // rapidxml needs a terminating zero and writes into the text while parsing, hence the mutable
    // vector.
    aText.push_back (0);
    try {
        rx::xml_document<char> aDocument;
        aDocument.parse<0> (aText.data());
        SLDRM_Tree aTree;
        SLDRM_TreeFill (aDocument, aTree);
        // Swapped in only once the whole tree is built, so a failure leaves theTree as it was.
        theTree.swap (aTree);
        return true;
    } catch (const rx::parse_error& theParseError) {
        const long aLine = static_cast<long> (std::count (aText.data(), theParseError.where<char>(), '\n')) + 1;
        theError         = std::string (theParseError.what()) + " on line " + std::to_string (aLine);
    }
    return false;
}

} // namespace internal
} // namespace velto
