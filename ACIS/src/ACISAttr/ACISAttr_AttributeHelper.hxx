#ifndef _ACISAttr_AttributeHelper_HeaderFile
#define _ACISAttr_AttributeHelper_HeaderFile

#include <ACISBase_Attrib.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Color.hxx>

#include <TCollection_ExtendedString.hxx>

#include <vector>

namespace velto {

class ModelData_Appearance;
class ModelData_PropertyTable;

namespace internal {

//! Names, colours and properties between the attribute records of an
//! entity and the scene graph. The chain walks follow the next links of
//! resolved attributes and end at an empty link or at an attribute met
//! before (a chain that loops back ends there).
class VELTO_EXPORT ACISAttr_AttributeHelper
{
public:
    typedef std::vector<opencascade::handle<ACISBase_Attrib> > AttributeList;

    //! The pure colour of the index, clamped to 0..7.
    static ModelData_Color Color (int theIndex);

    //! The index 0..7 of a pure colour (components within 0.0001 of 0 or
    //! 1; alpha not looked at); -1 for any other colour.
    static int ColorIndex (const ModelData_Color& theColor);

    //! The colour an attribute stands for; false, and theColor untouched,
    //! when it stands for none.
    static bool ConvertColorAttribute (const opencascade::handle<ACISBase_Attrib>& theAttribute,
                                       ModelData_Color&                           theColor);

    //! The first colour attribute of the chain (a render attribute with a
    //! material only when the chain has no other), or null.
    static opencascade::handle<ACISBase_Attrib> FindColorAttribute (const opencascade::handle<ACISBase_Entity>& theEntity);

    //! The entity's colour attribute; a new one of the colour, at the head
    //! of the chain, when it has none. Null for a null entity.
    static opencascade::handle<ACISBase_Attrib> CreateColorAttribute (const ModelData_Color& theColor,
                                                                      const opencascade::handle<ACISBase_Entity>& theEntity);
    //! The same with the colour of an appearance; null when it gives none.
    static opencascade::handle<ACISBase_Attrib> CreateColorAttribute (const ModelData_Appearance& theAppearance,
                                                                      const opencascade::handle<ACISBase_Entity>& theEntity);

    //! The name an attribute stands for (UTF-8 when its bytes are, else the
    //! locale's encoding); theName is emptied first.
    static bool ConvertNameAttribute (const opencascade::handle<ACISBase_Attrib>& theAttribute,
                                      Base_UTF16String&                          theName);

    static opencascade::handle<ACISBase_Attrib> FindNameAttribute (const opencascade::handle<ACISBase_Entity>& theEntity);

    //! The entity's name attribute; a new string attribute
    //! "ATTRIB_XACIS_NAME" holding the name as UTF-8, at the head of the
    //! chain, when it has none. Null for an empty name or a null entity.
    static opencascade::handle<ACISBase_Attrib> CreateNameAttribute (const TCollection_ExtendedString& theName,
                                                                     const opencascade::handle<ACISBase_Entity>& theEntity);

    //! The integer, real and string attributes of the chain as properties,
    //! in chain order, except those in theSkip; true when one was added.
    static bool ConvertProperties (ModelData_PropertyTable& theTable, const opencascade::handle<ACISBase_Entity>& theEntity,
                                   const AttributeList& theSkip);
    //! The same skipping the two attributes that are set.
    static bool ConvertProperties (ModelData_PropertyTable& theTable, const opencascade::handle<ACISBase_Entity>& theEntity,
                                   const opencascade::handle<ACISBase_Attrib>& theFirst,
                                   const opencascade::handle<ACISBase_Attrib>& theSecond);
};

} // namespace internal
} // namespace velto

#endif
