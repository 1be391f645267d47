#ifndef _RhinoRM_LegacyReader_HeaderFile
#define _RhinoRM_LegacyReader_HeaderFile

#include <RhinoBase_Archive.hxx>
#include <RhinoBase_Model.hxx>

#include <Base_ProgressStatus.hxx>

#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! Reads a file of Rhino 1: no tables, only chunks one after another at the
//! top level. Layers, points, meshes, curves, trimmed surfaces and the
//! polysurfaces joined of them are read; each object's attributes are
//! chunks of its own (before its geometry or after it), and what materials
//! the file has are the render colours of its objects.
class VELTO_EXPORT RhinoRM_LegacyReader
{
public:
    RhinoRM_LegacyReader (RhinoBase_Archive& theArchive, RhinoBase_Model& theModel);

    //! Reads the chunks to the end of the file; throws RhinoBase_Error when
    //! one runs past it. An object that cannot be read is told and skipped.
    //! Returns false when canceled.
    bool Read (Base_ProgressStatus& theStatus);

    //! Whether the file, its header saying Rhino 1, holds the tables of a
    //! later version (some writers did so): it is read as such then.
    static bool HasTables (const uint8_t* theData, size_t theSize);

private:
    //! What the attributes' chunks held besides the attributes.
    struct Extra
    {
        bool            hasMaterial = false;
        RhinoBase_Material material;
        bool            isDot   = false; //!< a text dot, stored as a point
        bool            isArrow = false; //!< an annotation arrow, likewise
        RhinoBase_Point arrow;           //!< from its tail (the point) to its head
    };

    void ReadLayer();
    //! Reads attribute chunks up to the chunk of theStop (0: to the end of
    //! the chunk), which is then the innermost.
    void ReadAttributes (RhinoBase_Attributes& theAttributes, Extra& theExtra, uint32_t theStop);
    //! Enters the next chunk of theCode in the innermost one, skipping the
    //! others; throws when there is none.
    void BeginLegacy (uint32_t theCode);
    void EndLegacy();

    std::shared_ptr<RhinoBase_Curve>   ReadSpline();
    std::shared_ptr<RhinoBase_Curve>   ReadCurveStuff();
    std::shared_ptr<RhinoBase_Surface> ReadSurfaceStuff();
    //! A face (its surface and loops) added to theBrep.
    void ReadFace (RhinoBase_Brep& theBrep);
    void ReadShell (RhinoBase_Brep& theBrep);
    std::shared_ptr<RhinoBase_Mesh> ReadMesh();
    //! The trims of theFirst on whose types theType is, paired by a glue
    //! permutation: the one without an edge takes its mate's.
    static void Glue (RhinoBase_Brep& theBrep, size_t theFirst, int theType, const std::vector<int>& theGlue);
    static void FinishBrep (RhinoBase_Brep& theBrep);

    void ReadObject (const RhinoBase_Archive::Chunk& theChunk);
    std::string V1String();

private:
    RhinoBase_Archive& myArchive;
    RhinoBase_Model&   myModel;
};

} // namespace internal
} // namespace velto

#endif
