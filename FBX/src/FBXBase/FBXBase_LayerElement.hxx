#ifndef _FBXBase_LayerElement_HeaderFile
#define _FBXBase_LayerElement_HeaderFile

#include <Base_Macro.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

//! A layer element of a mesh: values (the direct array, kept by the derived
//! classes), how they map onto the mesh and, for indexed reference, the
//! index array into the direct array.
class VELTO_EXPORT FBXBase_LayerElement
{
public:
    enum MappingMode
    {
        eNone            = 0,
        eByControlPoint  = 1,
        eByPolygonVertex = 2,
        eByPolygon       = 3,
        eByEdge          = 4,
        eAllSame         = 5
    };

    enum ReferenceMode
    {
        eDirect        = 0,
        eIndex         = 1,
        eIndexToDirect = 2
    };

    virtual ~FBXBase_LayerElement() {}

    MappingMode   GetMappingMode() const { return myMapping; }
    ReferenceMode GetReferenceMode() const { return myReference; }
    void          SetMappingMode (MappingMode theMode) { myMapping = theMode; }
    void          SetReferenceMode (ReferenceMode theMode) { myReference = theMode; }

    const std::string& Name() const { return myName; }
    void               SetName (const std::string& theName) { myName = theName; }

    const std::vector<int>& IndexArray() const { return myIndices; }
    std::vector<int>&       IndexArray() { return myIndices; }

    //! Entries in the direct array.
    virtual size_t DirectCount() const = 0;

    //! The file's "MappingInformationType" text of a mode ("ByVertice" for
    //! control points) and the mode of a text (also "ByVertex"; eNone for
    //! text not known).
    static const char*   MappingText (MappingMode theMode);
    static MappingMode   MappingOfText (const std::string& theText);
    static const char*   ReferenceText (ReferenceMode theMode);
    //! "Direct", "Index", "IndexToDirect"; false for other text.
    static bool ReferenceOfText (const std::string& theText, ReferenceMode& theMode);

protected:
    FBXBase_LayerElement() : myMapping (eNone), myReference (eDirect) {}

private:
    MappingMode      myMapping;
    ReferenceMode    myReference;
    std::string      myName;
    std::vector<int> myIndices;
};

} // namespace internal
} // namespace velto

#endif
