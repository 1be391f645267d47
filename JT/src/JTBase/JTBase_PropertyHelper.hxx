#ifndef _JTBase_PropertyHelper_HeaderFile
#define _JTBase_PropertyHelper_HeaderFile

#include <Base_Macro.hxx>

#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {

//! The property keys with a fixed meaning (name, units, mass properties,
//! reference sets, layers) and the rule that tells them from user keys,
//! which end in "::".
class VELTO_EXPORT JTBase_PropertyHelper
{
public:
    static const TCollection_ExtendedString& JT_PROP_NAMEString();
    static const TCollection_ExtendedString& JT_PROP_MEASUREMENT_UNITSString();
    static const TCollection_ExtendedString& CAD_SURFACE_AREAString();
    static const TCollection_ExtendedString& CAD_VOLUMEString();
    static const TCollection_ExtendedString& CAD_CENTER_OF_GRAVITYString();
    static const TCollection_ExtendedString& SUBNODEString();
    static const TCollection_ExtendedString& REFSETString();
    static const TCollection_ExtendedString& LAYERString();
    static const TCollection_ExtendedString& LAYERFILTERString();
    static const TCollection_ExtendedString& UNNAMEDFILTERString();
    static const TCollection_ExtendedString& UNNAMEDREFSETString();

    //! False exactly when the key ends in two colons.
    static bool IsReserved (const TCollection_ExtendedString& theKey);

    //! The key without its "::" when it has one.
    static TCollection_ExtendedString RemoveSuffix (const TCollection_ExtendedString& theKey);

    //! True when "SUBNODE" or "REFSET" occurs anywhere in the key.
    static bool IsSupportedReservedProperty (const TCollection_ExtendedString& theKey);

    //! Builds the keys that are read from several threads later.
    static void InitStatic();
};

} // namespace internal
} // namespace velto

#endif
