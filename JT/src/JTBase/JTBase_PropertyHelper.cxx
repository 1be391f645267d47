/*
 * Supplies fixed property key strings and tells keys that end in "::" from all others. Each string
 * is a function-local static, built on the first call and handed out by reference, so callers
 * share one object for the rest of the program. IsReserved answers the suffix question, and
 * RemoveSuffix builds on its answer.
 */
#include <JTBase_PropertyHelper.hxx>

namespace velto {
namespace internal {

const TCollection_ExtendedString& JTBase_PropertyHelper::JT_PROP_NAMEString()
{
    static const TCollection_ExtendedString THE_KEY ("JT_PROP_NAME");
    return THE_KEY;
}

const TCollection_ExtendedString& JTBase_PropertyHelper::JT_PROP_MEASUREMENT_UNITSString()
{
    static const TCollection_ExtendedString THE_KEY ("JT_PROP_MEASUREMENT_UNITS");
    return THE_KEY;
}

const TCollection_ExtendedString& JTBase_PropertyHelper::CAD_SURFACE_AREAString()
{
    static const TCollection_ExtendedString THE_KEY ("CAD_SURFACE_AREA");
    return THE_KEY;
}

const TCollection_ExtendedString& JTBase_PropertyHelper::CAD_VOLUMEString()
{
    static const TCollection_ExtendedString THE_KEY ("CAD_VOLUME");
    return THE_KEY;
}

const TCollection_ExtendedString& JTBase_PropertyHelper::CAD_CENTER_OF_GRAVITYString()
{
    static const TCollection_ExtendedString THE_KEY ("CAD_CENTER_OF_GRAVITY");
    return THE_KEY;
}

const TCollection_ExtendedString& JTBase_PropertyHelper::SUBNODEString()
{
    static const TCollection_ExtendedString THE_KEY ("SUBNODE");
    return THE_KEY;
}

const TCollection_ExtendedString& JTBase_PropertyHelper::REFSETString()
{
    static const TCollection_ExtendedString THE_KEY ("REFSET");
    return THE_KEY;
}

const TCollection_ExtendedString& JTBase_PropertyHelper::LAYERString()
{
    static const TCollection_ExtendedString THE_KEY ("LAYER");
    return THE_KEY;
}

const TCollection_ExtendedString& JTBase_PropertyHelper::LAYERFILTERString()
{
    static const TCollection_ExtendedString THE_KEY ("LAYERFILTER");
    return THE_KEY;
}

const TCollection_ExtendedString& JTBase_PropertyHelper::UNNAMEDFILTERString()
{
    static const TCollection_ExtendedString THE_KEY ("UNNAMEDFILTER");
    return THE_KEY;
}

const TCollection_ExtendedString& JTBase_PropertyHelper::UNNAMEDREFSETString()
{
    static const TCollection_ExtendedString THE_KEY ("UNNAMEDREFSET");
    return THE_KEY;
}

bool JTBase_PropertyHelper::IsReserved (const TCollection_ExtendedString& theKey)
{
    // Value counts from 1, so the length test must come first to keep the reads inside the text.
    // "Name::" gives false, while "Name", "Name:" and the empty key give true.
    const int aLength = theKey.Length();
    if (aLength < 2 || theKey.Value (aLength) != ':') {
        return true;
    }
    return theKey.Value (aLength - 1) != ':';
}

TCollection_ExtendedString JTBase_PropertyHelper::RemoveSuffix (const TCollection_ExtendedString& theKey)
{
    TCollection_ExtendedString aKey = theKey;
    if (!IsReserved (theKey)) {
        // "Name::" is cut to 4 characters, and a key of just "::" becomes empty. Keys without the
        // suffix come back unchanged.
        aKey.Trunc (theKey.Length() - 2);
    }
    return aKey;
}

bool JTBase_PropertyHelper::IsSupportedReservedProperty (const TCollection_ExtendedString& theKey)
{
    // Search finds the text anywhere and returns its position from 1, so "MY_REFSET_2" matches
    // too; upper and lower case differ.
    return theKey.Search (SUBNODEString()) > 0 || theKey.Search (REFSETString()) > 0;
}

void JTBase_PropertyHelper::InitStatic()
{
    // Calling the functions is enough to build their strings now; the layer and unnamed keys are
    // still built on first use.
    JT_PROP_NAMEString();
    CAD_SURFACE_AREAString();
    CAD_VOLUMEString();
    CAD_CENTER_OF_GRAVITYString();
    JT_PROP_MEASUREMENT_UNITSString();
    SUBNODEString();
    REFSETString();
}

} // namespace internal
} // namespace velto
