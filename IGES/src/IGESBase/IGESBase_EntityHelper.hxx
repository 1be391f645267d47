#ifndef _IGESBase_EntityHelper_HeaderFile
#define _IGESBase_EntityHelper_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <Base_UTF16String.hxx>

#include <Standard_Handle.hxx>

#include <cstdint>
#include <string>

class TCollection_HAsciiString;

namespace velto {

class ModelData_Color;
class ModelData_PropertyTable;

namespace internal {

//! Kinds of entity types, and the colour, name, level and properties of an
//! entity as the model has them.
class VELTO_EXPORT IGESBase_EntityHelper
{
public:
    //! How messages name an entity: "Entity #N (type T)" by its Directory
    //! Entry sequence number, "Entity (type T)" where theNumber is 0 (the
    //! entity is in no model).
    static std::string MessageName (uint64_t theNumber, int theType);

    static bool IsPoint (int theType);
    static bool IsCurve (int theType);
    static bool IsSurface (int theType);
    static bool IsBRep (int theType);
    static bool IsGeometryOrTopology (int theType);
    static bool IsStructure (int theType, int theForm);
    static bool IsValidCompositeCurveSegment (int theType);

    static bool IsColorNull (const IGESSchema_BaseEntity::ColorType& theColor);
    static bool HasColor (const IGESSchema_BaseEntity& theEntity);

    //! The colour number 1 to 8 or the colour definition as a colour; false
    //! (nothing written) for none.
    static bool ConvertColor (const IGESSchema_BaseEntity& theEntity, ModelData_Color& theColor);

    //! A subfigure definition's name, else a non-empty name property, else
    //! the label.
    static Base_String::StringType Name (const IGESSchema_BaseEntity& theEntity);

    //! As Name, but a name property that is present and empty gives an empty
    //! name. Bytes that are not UTF-8 are read as ISO 8859-1.
    static Base_UTF16String UTF16Name (const IGESSchema_BaseEntity& theEntity);

    //! Text of a file as UTF-16: UTF-8 when it is valid UTF-8, else
    //! ISO 8859-1 (so the result is always valid); theIsLatin1 tells which.
    static Base_UTF16String ToUTF16 (const Base_String::StringType& theText, bool* theIsLatin1 = nullptr);

    static opencascade::handle<TCollection_HAsciiString> UTF16ToAscii (const Base_UTF16String& theText);

    //! Adds a property per generic data entity, by the kind of its first
    //! value; values whose stored kind does not match their code are skipped.
    static bool ConvertProperties (const IGESSchema_BaseEntity& theEntity, ModelData_PropertyTable& theTable);

    static bool ConvertLevel (const IGESSchema_BaseEntity& theEntity, int& theLevel);

    //! The length of a line (through offset curves) times the factor; 1 for
    //! anything else.
    static double ParamScale (const IGESSchema_BaseEntity* theEntity, double theFactor);
};

} // namespace internal
} // namespace velto

#endif
