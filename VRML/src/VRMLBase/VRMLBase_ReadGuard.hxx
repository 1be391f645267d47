#ifndef _VRMLBase_ReadGuard_HeaderFile
#define _VRMLBase_ReadGuard_HeaderFile

#include <Base_Macro.hxx>

#include <boost/utility/string_view.hpp>

#include <string>
#include <unordered_set>

namespace velto {
namespace internal {

//! What keeps the reading of one hostile VRML text bounded: the depth of
//! node nesting (read by recursion) and loops that meet a byte no reading
//! step takes.
class VELTO_EXPORT VRMLBase_ReadGuard
{
public:
    typedef boost::string_view ViewType;

    //! Nodes nested deeper than this are not read: the reader fails rather
    //! than run out of stack.
    static const int THE_MAX_DEPTH = 512;

    //! Enters one level of node nesting; false (with an ERROR, once) when
    //! the text nests deeper than THE_MAX_DEPTH. Leave() each successful Enter().
    bool Enter();
    void Leave() { --myDepth; }
    //! The text nested too deep: what was read is incomplete.
    bool HasFailed() const { return myHasFailed; }

    //! Passes over one byte that no reading step takes, so every loop moves
    //! on; the first such byte of a text is reported, a warning, and the
    //! first closing bracket that closes nothing, an error (what the nodes
    //! around it held is cut). False at the end of the text.
    bool PassOverStray (ViewType& theView);

    //! Tells, once per text, the node body ('{ ... }') at theBody (null: none)
    //! passed over before a head because no node or field took it (after
    //! theField, a damaged name, say, or after nothing): the nodes in it are
    //! lost.
    void TellSkippedNodes (const char* theBody, const std::string& theField);

    //! Tells, once per text, a node whose body does not open with '{' at
    //! theAt (its type then stands before other text, the line that opened
    //! the body lost, say): the fields after it are read as the node's,
    //! and what the lost text held is lost.
    void TellUnopenedBody (const char* theAt, const std::string& theType);

    //! Tells, once per text, the value of theField of a theNode at theAt
    //! (where the first number that does not read stands) that does not
    //! read although it places or shapes geometry: its numbers from there
    //! keep their defaults, or, theIsLeftOut, the whole value is left out;
    //! either way the geometry may be placed or shaped wrongly.
    void TellBadGeometryValue (const char* theAt, const char* theNode, const char* theField, bool theIsLeftOut = false);

    //! Tells, once per url, a texture whose url theUrl names no file that
    //! is there, or (theIsOutside) one out of the file's folder that is no
    //! image: the texture is left out.
    void TellMissingTexture (const std::string& theUrl, bool theIsOutside = false);

    //! The whole text read, so that a report can say at which byte and
    //! line of it a stray byte lies (views of other texts are not placed).
    void SetText (const char* theBegin, size_t theSize)
    {
        myText     = theBegin;
        myTextSize = theSize;
    }

private:
    //! " at byte N (line L)" for a byte of the whole text, else nothing.
    std::string Where (const char* theByte) const;

    int  myDepth     = 0;
    bool myHasFailed = false;
    bool myHasStray  = false;
    bool myHasSkippedNodes = false;
    bool myHasStrayBracket = false;
    bool myHasUnopenedBody = false;
    bool myHasBadGeometryValue = false;
    std::unordered_set<std::string> myMissingTextures;
    const char* myText     = nullptr;
    size_t      myTextSize = 0;
};

} // namespace internal
} // namespace velto

#endif
