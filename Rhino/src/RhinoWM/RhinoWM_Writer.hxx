#ifndef _RhinoWM_Writer_HeaderFile
#define _RhinoWM_Writer_HeaderFile

#include <RhinoBase_Model.hxx>

#include <cstdint>
#include <memory>
#include <vector>

namespace velto {

class Base_ProgressStatus;

namespace internal {

class RhinoWM_Archive;

//! Writes the records of a model as the bytes of a 3dm file of one version:
//! the header, the tables that version has (empty ones too) in file order,
//! and the end mark with the file's length.
class VELTO_EXPORT RhinoWM_Writer
{
public:
    //! theVersion is the file version 2 to 8; theUnit the stored unit
    //! system and theMetresPerUnit its length.
    //! With theIsParallel large buffers are deflated on several threads
    //! (the same bytes).
    RhinoWM_Writer (int theVersion, uint32_t theUnit, double theMetresPerUnit, bool theIsParallel = false);
    ~RhinoWM_Writer();

    //! The file's bytes; empty when cancelled through theStatus.
    std::vector<uint8_t> Write (const RhinoBase_Model& theModel, const Base_ProgressStatus& theStatus);

    //! The header version of a file version (5 is 50, ...).
    static int HeaderVersion (int theVersion) { return theVersion >= 5 ? theVersion * 10 : theVersion; }

    //! The writer's stamp in the properties for theVersion.
    static uint32_t Stamp (int theVersion);

private:
    void WriteProperties();
    void WriteSettings();
    void WriteLayer (const RhinoBase_Layer& theLayer, int theIndex);
    void WriteMaterial (const RhinoBase_Material& theMaterial);
    void WriteDefinition (const RhinoBase_Definition& theDefinition, int theIndex);
    void WriteEmptyBox();
    void WriteObject (const RhinoBase_Object& theObject);
    void WriteAttributes (const RhinoBase_Attributes& theAttributes);
    void WriteMesh (const RhinoBase_Mesh& theMesh);
    void WritePolyline (const RhinoBase_Curve& theCurve);
    void WriteNurbsCurve (const RhinoBase_Curve& theCurve);
    void WriteNurbsSurface (const RhinoBase_Surface& theSurface);
    void WriteBrep (const RhinoBase_Brep& theBrep);
    void WriteBox (const RhinoBase_Point& theMin, const RhinoBase_Point& theMax);
    void WritePointCloud (const std::vector<RhinoBase_Point>& thePoints, const std::vector<RhinoBase_Color>& theColors);
    void WriteEmptyTable (uint32_t theCode);
    void BeginComponent (uint32_t theRecord, const RhinoBase_Uuid& theClassId);
    void EndComponent();

private:
    std::unique_ptr<RhinoWM_Archive> myArchive;
    int                              myVersion;
    uint32_t                         myUnit;
    double                           myMetresPerUnit;
    bool                             myIsParallel;
};

} // namespace internal
} // namespace velto

#endif
