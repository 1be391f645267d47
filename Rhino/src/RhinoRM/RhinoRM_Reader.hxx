#ifndef _RhinoRM_Reader_HeaderFile
#define _RhinoRM_Reader_HeaderFile

#include <RhinoBase_Archive.hxx>
#include <RhinoBase_Model.hxx>

#include <Base_ProgressStatus.hxx>

#include <memory>

namespace velto {
namespace internal {

//! Reads the tables of a 3dm file held in memory into a model: the writer's
//! stamp, the units, layers, materials, block definitions and the objects.
//! Tables it does not use are skipped whole.
class VELTO_EXPORT RhinoRM_Reader
{
public:
    RhinoRM_Reader (const uint8_t* theData, size_t theSize, int theDumpLevel);

    //! The model of the file; throws RhinoBase_Error when the file cannot
    //! be read (bad header, a chunk past its parent, no object table).
    std::shared_ptr<RhinoBase_Model> Read (Base_ProgressStatus& theStatus);

private:
    void ReadProperties (RhinoBase_Model& theModel);
    void ReadSettings (RhinoBase_Model& theModel);
    void ReadLayer (RhinoBase_Model& theModel);
    void ReadMaterial (RhinoBase_Model& theModel);
    void ReadDefinition (RhinoBase_Model& theModel);
    void ReadObjectRecord (RhinoBase_Model& theModel);
    void ReadAttributes (RhinoBase_Attributes& theAttributes, const RhinoBase_Model& theModel);

private:
    const uint8_t*    myData;
    size_t            mySize;
    int               myDumpLevel;
    size_t            myNbDamagedTables = 0; //!< tables ended early, and chunks that are not tables
    std::unique_ptr<RhinoBase_Archive> myArchive;
};

} // namespace internal
} // namespace velto

#endif
