/*
 * Sorts the words of a statement head into keyword, name, type name and field name, by how many
 * there are and by where DEF, USE or PROTO stands. No state is kept between calls, and a head that
 * fits no form comes back empty, without an error.
 */
#include <VRMLRM_EntitySignature.hxx>

namespace velto {
namespace internal {

namespace {

// Joins the half-open range from theFirst up to but not including theLast, so DEF heads pass n - 1
// to leave the type word out.
VRMLRM_EntitySignature::StringType VRMLRM_EntitySignature_Join (const std::vector<VRMLRM_EntitySignature::StringType>& theWords,
                                                                size_t                                                   theFirst,
                                                                size_t                                                   theLast)
{
    VRMLRM_EntitySignature::StringType aText;
    for (size_t i = theFirst; i < theLast; ++i) {
        if (i != theFirst) {
            aText.push_back (' ');
        }
        aText += theWords[i];
    }
    return aText;
}

} // namespace

VRMLRM_EntitySignature VRMLRM_EntitySignature::FromWords (const std::vector<StringType>& theWords)
{
    VRMLRM_EntitySignature aSignature;
    const size_t           n = theWords.size();
    if (n == 1) {
        aSignature.myTypeName = theWords[0];
    } else if (n == 2) {
        if (theWords[0] == "PROTO" || theWords[0] == "EXTERNPROTO") {
            aSignature.myTypeName = theWords[0];
            aSignature.myName     = theWords[1];
        } else if (theWords[0] == "USE") {
            aSignature.myKeyword = theWords[0];
            aSignature.myName    = theWords[1];
        } else {
            aSignature.myFieldName = theWords[0];
            aSignature.myTypeName  = theWords[1];
        }
    } else if (n >= 3) {
        // The first word is tested for DEF before the second, so in "DEF DEF Group" the node is
        // named DEF.
        if (theWords[0] == "DEF") {
            aSignature.myKeyword  = "DEF";
            aSignature.myName     = VRMLRM_EntitySignature_Join (theWords, 1, n - 1);
            aSignature.myTypeName = theWords[n - 1];
        } else if (theWords[1] == "DEF") {
            // For "geometry DEF My Box IndexedFaceSet" n is 5: words 2 and 3 join to the name "My
            // Box" and word 4 is the type.
            aSignature.myFieldName = theWords[0];
            aSignature.myKeyword   = "DEF";
            aSignature.myName      = VRMLRM_EntitySignature_Join (theWords, 2, n - 1);
            aSignature.myTypeName  = theWords[n - 1];
        } else if (theWords[0] == "USE") {
            aSignature.myKeyword = "USE";
            aSignature.myName    = VRMLRM_EntitySignature_Join (theWords, 1, n);
        } else if (theWords[1] == "USE") {
            // The field name stands in the type name: the drivers compare it
            // with the field they expect the reference in.
            aSignature.myTypeName = theWords[0];
            aSignature.myKeyword  = "USE";
            aSignature.myName     = VRMLRM_EntitySignature_Join (theWords, 2, n);
        } else if (theWords[0] == "PROTO") {
            aSignature.myTypeName = "PROTO";
            aSignature.myName     = VRMLRM_EntitySignature_Join (theWords, 1, n);
        }
    }
    return aSignature;
}

} // namespace internal
} // namespace velto
