/*
 * Supplies what the concrete drivers share: two convenience forms of Paste that end in the virtual
 * one, and the lookup of attribute names.
 */
#include <P21RM_BaseDriver.hxx>

namespace velto {
namespace internal {

P21RM_BaseDriver::~P21RM_BaseDriver() = default;

// Scans the space-separated list anew on each call. With the names "name points", index 1 gives
// "points" and index 2 runs into the terminator and gives an empty string.
std::string P21RM_BaseDriver::AttributeName (size_t theIndex) const
{
    const char* p = myAttributeNames;
    for (size_t i = 0; *p != '\0'; ++i) {
        const char* anEnd = p;
        while (*anEnd != '\0' && *anEnd != ' ') {
            ++anEnd;
        }
        if (i == theIndex) {
            return std::string (p, anEnd);
        }
        p = *anEnd == ' ' ? anEnd + 1 : anEnd;
    }
    return std::string();
}

void P21RM_BaseDriver::Paste (const StringType&          theParameters,
                              P21Schema_BaseEntity&      theEntity,
                              const P21RM_ParserContext& theContext,
                              bool                       theWithSupertypes) const
{
    // The view is a local copy, so the caller does not learn how much of the text was consumed.
    boost::string_view aText (theParameters.data(), theParameters.size());
    Paste (aText, theEntity, theContext, theWithSupertypes);
}

P21Schema_EntityPtr P21RM_BaseDriver::Paste (boost::string_view&        theText,
                                             const P21RM_ParserContext& theContext,
                                             bool                       theWithSupertypes) const
{
    P21Schema_EntityPtr anEntity = NewEmpty();
    Paste (theText, *anEntity, theContext, theWithSupertypes);
    return anEntity;
}

} // namespace internal
} // namespace velto
