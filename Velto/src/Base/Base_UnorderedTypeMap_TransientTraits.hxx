#ifndef _Base_UnorderedTypeMap_TransientTraits_HeaderFile
#define _Base_UnorderedTypeMap_TransientTraits_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <ostream>

namespace velto {
namespace internal {

//! Type keys of kernel transients: the run-time type descriptor; a type falls
//! back to its parent class, up to and not beyond Standard_Transient.
struct VELTO_EXPORT Base_UnorderedTypeMap_TransientTraits
{
    typedef opencascade::handle<Standard_Type> KeyType;

    //! The object's run-time type; a null descriptor for a null handle.
    static KeyType TypeOf (const opencascade::handle<Standard_Transient>& theObject)
    {
        return theObject.IsNull() ? KeyType() : theObject->DynamicType();
    }

    static KeyType Ancestor (const KeyType& theKey) { return theKey.IsNull() ? KeyType() : theKey->Parent(); }

    static bool HasAncestor (const KeyType& theKey)
    {
        return !theKey.IsNull() && theKey != STANDARD_TYPE (Standard_Transient);
    }

    //! Writes the descriptor's name; nothing for a null descriptor; sets the
    //! fail bit for a descriptor without name.
    static void PrintName (const KeyType& theKey, std::ostream& theStream);
};

}
}

#endif
