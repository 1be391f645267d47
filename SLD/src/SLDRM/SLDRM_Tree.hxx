#ifndef _SLDRM_Tree_HeaderFile
#define _SLDRM_Tree_HeaderFile

#include <Base_Macro.hxx>

#include <istream>
#include <string>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! An XML element of the product structure as the reader keeps it: its
//! attributes and its child elements, in document order; text and comments
//! are dropped. A document is an element without attributes whose children
//! are the top-level elements. An assembly of 200,000 components keeps some
//! 200,000 of these: each holds its values and nothing else.
class VELTO_EXPORT SLDRM_Tree
{
public:
    typedef std::pair<std::string, SLDRM_Tree>               value_type;
    typedef std::vector<value_type>::const_iterator          const_iterator;
    typedef std::vector<std::pair<std::string, std::string> > AttributeList;

    //! The child elements with their names.
    const_iterator begin() const { return myChildren.begin(); }
    const_iterator end() const { return myChildren.end(); }

    //! The number of child elements of that name.
    size_t count (const std::string& theName) const;

    //! The first child element of that name; null without one.
    const SLDRM_Tree* FindChild (const std::string& theName) const;

    //! The value of the attribute of that name; null without one.
    const std::string* FindAttribute (const std::string& theName) const;

    //! Reads a whole document from the stream: false (theTree untouched) with
    //! the XML reader's reason and line in theError when it refuses the text.
    //! The caller bounds the nesting beforehand: the elements are made by
    //! recursion.
    static bool Read (std::istream& theStream, SLDRM_Tree& theTree, std::string& theError);

    void swap (SLDRM_Tree& theOther)
    {
        myAttributes.swap (theOther.myAttributes);
        myChildren.swap (theOther.myChildren);
    }

    AttributeList&           ChangeAttributes() { return myAttributes; }
    std::vector<value_type>& ChangeChildren() { return myChildren; }

private:
    AttributeList           myAttributes;
    std::vector<value_type> myChildren;
};

} // namespace internal
} // namespace velto

#endif
