#ifndef _ParaBase_AttributeHelper_HeaderFile
#define _ParaBase_AttributeHelper_HeaderFile

#include <ParaBase_Entity.hxx>

#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>

#include <boost/container/small_vector.hpp>

#include <string>

namespace velto {

class ModelData_Color;
class ModelData_PropertyTable;

namespace internal {

class ATTRIBUTE;
class ATTRIB_DEF;
class ATT_DEF_ID;

//! The name, colour, translucency and user attributes of XT nodes: found
//! and converted for the reader, created and connected for the writer.
class VELTO_EXPORT ParaBase_AttributeHelper
{
public:
    typedef opencascade::handle<ATTRIBUTE>                                   AttributeHandle;
    typedef boost::container::small_vector<AttributeHandle, 3>                SkipList;

    //! The system attribute kinds.
    enum Kind
    {
        Kind_Color        = 8001,
        Kind_Transparency = 8015,
        Kind_Name         = 8017,
        Kind_UserProperty = 9000
    };

    //! The first attribute of the entity's chain whose definition has the type
    //! id; the chain ends at its first element that is not an attribute.
    static AttributeHandle FindAttribute (const opencascade::handle<ParaBase_Entity>& theEntity, int theTypeId);

    //! The first attribute whose definition's identifier is the text.
    static AttributeHandle FindAttribute (const opencascade::handle<ParaBase_Entity>& theEntity,
                                          const std::string& theIdentifier);

    static AttributeHandle FindNameAttribute (const opencascade::handle<ParaBase_Entity>& theEntity);
    static AttributeHandle FindColorAttribute (const opencascade::handle<ParaBase_Entity>& theEntity);
    static AttributeHandle FindTransparencyAttribute (const opencascade::handle<ParaBase_Entity>& theEntity);

    //! The text of the first non-empty CHAR_VALUES field.
    static bool ConvertNameAttribute (const AttributeHandle& theAttribute, opencascade::handle<TCollection_HAsciiString>& theName);

    //! A name's 8-bit text as characters: UTF-8 when it is valid UTF-8 (as
    //! the writer stores names), else one character a byte.
    static TCollection_ExtendedString NameText (const TCollection_AsciiString& theText);

    //! The first REAL_VALUES field of three values: each |value| up to 1.
    static bool ConvertColorAttribute (const AttributeHandle& theAttribute, ModelData_Color& theColor);

    //! 1 minus the value of the first REAL_VALUES field of one value.
    static bool ConvertTransparencyAttribute (const AttributeHandle& theAttribute, double& theOpacity);

    //! One property per user attribute (type id 9000) of the chain that is not
    //! skipped: named after its definition's identifier, valued by its first
    //! field. True when anything was added.
    static bool ConvertProperties (ModelData_PropertyTable& theTable, const opencascade::handle<ParaBase_Entity>& theEntity,
                                   const SkipList& theSkip);
    static bool ConvertProperties (ModelData_PropertyTable& theTable, const opencascade::handle<ParaBase_Entity>& theEntity,
                                   const AttributeHandle& theSkip1, const AttributeHandle& theSkip2,
                                   const AttributeHandle& theSkip3);

    //! The definitions the writer attaches names, colours and translucency
    //! with.
    static void CreateNameDef (opencascade::handle<ATTRIB_DEF>& theDef, opencascade::handle<ATT_DEF_ID>& theId);
    static void CreateColorDef (opencascade::handle<ATTRIB_DEF>& theDef, opencascade::handle<ATT_DEF_ID>& theId);
    static void CreateTransparencyDef (opencascade::handle<ATTRIB_DEF>& theDef, opencascade::handle<ATT_DEF_ID>& theId);

    //! A name attribute holding the name in UTF-8 (the text field takes any
    //! byte); an entity with a name keeps it. Empty for an empty name or entity.
    static AttributeHandle CreateNameAttribute (const TCollection_ExtendedString& theName,
                                                const opencascade::handle<ParaBase_Entity>& theEntity,
                                                const opencascade::handle<ATTRIB_DEF>& theDef);

    //! A colour attribute of a face or an edge; one with a colour keeps it.
    static AttributeHandle CreateColorAttribute (const ModelData_Color& theColor,
                                                 const opencascade::handle<ParaBase_Entity>& theEntity,
                                                 const opencascade::handle<ATTRIB_DEF>& theDef);

    //! A translucency attribute (1 - alpha) of a face; one with it keeps it.
    static AttributeHandle CreateTransparencyAttribute (const ModelData_Color& theColor,
                                                        const opencascade::handle<ParaBase_Entity>& theEntity,
                                                        const opencascade::handle<ATTRIB_DEF>& theDef);

    //! Takes the attribute out of the entity's chain.
    static void RemoveAttribute (const AttributeHandle& theAttribute, const opencascade::handle<ParaBase_Entity>& theEntity);

    //! Links the attributes under a body or an assembly into one chain per
    //! definition (at most 20) and lists the chains in its attribute_chains.
    static void ConnectAttributes (const opencascade::handle<ParaBase_Entity>& theEntity);

    //! The head of the entity's attribute and feature chain, or null for a node
    //! type without one.
    static ParaBase_EntityRef* ChainHead (ParaBase_Entity& theEntity);
};

} // namespace internal
} // namespace velto

#endif
