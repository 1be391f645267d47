/*
 * Fills the three header entities of a file and writes their parameter lists. The call operator
 * makes an empty header and runs the three virtual Build steps on it; BuildNameCommon is there for
 * a derived BuildName to call. The PasteFields specialisations later turn the filled entities into
 * text, sending each list of texts through one local helper.
 */
#include <P21WM_FileHeaderBuilder.hxx>

#include <Base_Helper.hxx>

#include <string>

#include <P21Base_StringCodec.hxx>
#include <P21WM_FormatterHelper.hxx>

#include <ctime>

namespace velto {
namespace internal {

namespace P21WM_FileHeaderBuilderLocal {

typedef Base_String::StringType Text;
typedef std::vector<Text, Base_Allocator<Text> > TextList;

//! "(" texts ")", or "()".
static void WriteList (const TextList& theList, Text& theOut, const P21WM_FormatterContext& theContext)
{
    // Each text is followed by a comma, and the last comma is then overwritten: two texts A and B
    // give "(A,B," and then "(A,B)".
    theOut.push_back ('(');
    for (const Text& aText : theList) {
        P21WM_FormatterHelper::Format (aText, theOut, theContext);
        theOut.push_back (',');
    }
    // An empty list has no comma to overwrite; replacing the last character would destroy the
    // opening parenthesis.
    if (theList.empty()) {
        theOut.push_back (')');
    } else {
        theOut.back() = ')';
    }
}

} // namespace P21WM_FileHeaderBuilderLocal

// =======================================================================
P21WM_FileHeaderBuilder::~P21WM_FileHeaderBuilder() = default;

// =======================================================================
const char* P21WM_FileHeaderBuilder::ProductText()
{
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // and the caller must not free it.
    static const std::string THE_TEXT = std::string ("CAD Tornavell 3.7.0 (") + Base_Helper::ProductDomain() + ")";
    return THE_TEXT.c_str();
}

// =======================================================================
std::unique_ptr<P21Base_FileHeader> P21WM_FileHeaderBuilder::operator() (const Base_UTF16String& theFileName) const
{
    std::unique_ptr<P21Base_FileHeader> aHeader (new P21Base_FileHeader());
    BuildDescription (aHeader->Description());
    BuildName (theFileName, aHeader->Name());
    BuildSchema (aHeader->Schema());
    return aHeader;
}

// =======================================================================
void P21WM_FileHeaderBuilder::BuildNameCommon (const Base_UTF16String&      theFileName,
                                               const Base_WriterParameters& theParameters,
                                               P21Schema_FileName&          theName) const
{
    // Parameters without an Impl count as not deterministic. In a deterministic write, name and
    // time_stamp keep whatever the caller put there.
    const bool isDeterministic = theParameters.Impl() && theParameters.Impl()->myDeterministicWrite;
    if (!isDeterministic) {
        theName.name = P21Base_StringCodec::Encode (theFileName);
        const std::time_t aNow = std::time (nullptr);
        std::tm aLocal {};
        localtime_r (&aNow, &aLocal); // the reentrant form: formatters may run on several threads
        char aStamp[32];
        // The stamp takes 19 characters for a four-digit year, as in 2001-02-03T04:05:06, so 32
        // leaves room for the terminator. The returned length excludes the terminator.
        const size_t aLength = std::strftime (aStamp, sizeof (aStamp), "%Y-%m-%dT%H:%M:%S", &aLocal);
        theName.time_stamp.assign (aStamp, aLength);
    }
    // The author and organization lists are appended to, not replaced: a second call on the same
    // entity would add a second item to each. One item is added even when the parameter is empty.
    theName.author.push_back (P21Base_StringCodec::Encode (theParameters.Author()));
    theName.organization.push_back (P21Base_StringCodec::Encode (theParameters.Organization()));
    theName.preprocessor_version = ProductText();
    theName.originating_system = P21Base_StringCodec::Encode (theParameters.OriginatingSystem());
}

// =======================================================================
template <> void P21WM_EntityDriver<P21Schema_FileDescription>::PasteParents() {}
template <> void P21WM_EntityDriver<P21Schema_FileDescription>::PasteFields()
{
    P21WM_FileHeaderBuilderLocal::WriteList (myEntity.description, myOut, myContext);
    myOut.push_back (',');
    P21WM_FormatterHelper::Format (myEntity.implementation_level, myOut, myContext);
}

// =======================================================================
template <> void P21WM_EntityDriver<P21Schema_FileName>::PasteParents() {}
template <> void P21WM_EntityDriver<P21Schema_FileName>::PasteFields()
{
    // The seven parameters are positional, so their order here is part of the format; author and
    // organization are lists even with a single item.
    P21WM_FormatterHelper::Format (myEntity.name, myOut, myContext);
    myOut.push_back (',');
    P21WM_FormatterHelper::Format (myEntity.time_stamp, myOut, myContext);
    myOut.push_back (',');
    P21WM_FileHeaderBuilderLocal::WriteList (myEntity.author, myOut, myContext);
    myOut.push_back (',');
    P21WM_FileHeaderBuilderLocal::WriteList (myEntity.organization, myOut, myContext);
    myOut.push_back (',');
    P21WM_FormatterHelper::Format (myEntity.preprocessor_version, myOut, myContext);
    myOut.push_back (',');
    P21WM_FormatterHelper::Format (myEntity.originating_system, myOut, myContext);
    myOut.push_back (',');
    P21WM_FormatterHelper::Format (myEntity.authorization, myOut, myContext);
}

// =======================================================================
template <> void P21WM_EntityDriver<P21Schema_FileSchema>::PasteParents() {}
template <> void P21WM_EntityDriver<P21Schema_FileSchema>::PasteFields()
{
    // The record's only parameter is itself a list, so the line ends up with two pairs of
    // parentheses: one from here, one from the caller that writes the keyword.
    P21WM_FileHeaderBuilderLocal::WriteList (myEntity.schema_identifiers, myOut, myContext);
}

} // namespace internal
} // namespace velto
