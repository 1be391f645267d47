#ifndef _DXF_ReaderImpl_HeaderFile
#define _DXF_ReaderImpl_HeaderFile

#include <Base_Reader_Private.hxx>
#include <DXFBase_Insert.hxx>
#include <DXF_ReaderParameters.hxx>

#include <memory>
#include <string>
#include <vector>

namespace velto {

class ModelData_Assembly;
class ModelData_SceneGraphElement;

namespace internal {

class ACIS_Reader_Private;
class DXFRM_Drawing;
class DXFRM_Geometry;

//! The DXF reader's side of the common reader. ReadFile reads the drawing
//! (DXFRM_Drawing, text or binary) and one ACIS reader per embedded solid,
//! and keeps what they read until Transfer. The model space and each block
//! an insert reaches are kept apart: a block becomes one assembly, which
//! every insert of it places as an instance.
class VELTO_EXPORT DXF_ReaderImpl : public Base_Reader_Private
{
public:
    DXF_ReaderImpl();
    ~DXF_ReaderImpl() override;

    //! The drawing: the faces and lines its model space draws, the blocks
    //! its inserts reach and the ACIS solids of both; true if any gave 3D
    //! data. What is left out is told: entities of kinds not read, curves
    //! read as polylines, damaged pairs and values.
    bool ReadFile (const Base_UTF16String& thePath) override;

    //! The ACIS solids only, every one of the stream (a stream is not taken
    //! apart into blocks), in the unit of their own data (a stream gives no
    //! header to take the drawing's unit from); true if at least one was read.
    bool ReadFile (std::istream& theStream) override;
    using Base_Reader_Private::ReadFile;

    //! The ACIS parts of the model space first, then one part per layer
    //! of the model space (its triangles and polylines, one set per
    //! colour), then the root assembly "INSERT" of the model space's
    //! inserts (one instance each, of one assembly per block); the
    //! drawing's layers become the model's. True if any was added.
    bool Transfer (ModelData_Model& theModel) override;

    const DXF_ReaderParameters& Parameters() const { return myParameters; }
    DXF_ReaderParameters&       Parameters() { return myParameters; }

    //! ACIS solids of the model space read by the last ReadFile.
    size_t NbACISBodies() const { return mySolids.myReaders.size(); }

private:
    //! The ACIS solids of a drawing or of one block, and the millimetres
    //! per unit of each (the drawing's unit applied).
    struct Solids
    {
        std::vector<std::unique_ptr<ACIS_Reader_Private>> myReaders;
        std::vector<double>                               myCoefficients;
        std::vector<std::string>                          myLayers;  //!< each one's entity's layer (none from a stream)
        std::vector<uint32_t>                             myColours; //!< each one's entity's 0xRRGGBB, or none
    };

    //! A block as read, in its own coordinates.
    struct Block
    {
        Solids mySolids;
        bool   myIsRead = false; //!< an insert reaches it: it was read
    };

    class Layers;

    //! The solids of theStream into theSolids; true if at least one was read.
    bool readSolids (std::istream& theStream, Solids& theSolids);

    //! Reads one solid's data into theSolids; true if it was read.
    bool readSolid (const char* theData, size_t theSize, Solids& theSolids);

    //! Adds what theSolids hold to theModel, each solid in its entity's
    //! colour and on its layer (by theLayers, when given); true if any was added.
    bool transferSolids (Solids& theSolids, ModelData_Model& theModel, Layers* theLayers = nullptr);

    //! theInsert's instances in theOwner (one per copy of an array insert), when its block holds 3D data.
    void place (const DXFBase_Insert& theInsert, ModelData_Assembly& theOwner, std::vector<ModelData_Assembly>& theBuilt,
                std::vector<char>& theState, bool& theIsSolid, Layers& theLayers);

    //! An ACIS reader with the common fields of the parameters; its length
    //! coefficient (the unit of the data it read) is scaled by ours.
    void handOver (ACIS_Reader_Private& theReader, double theDataCoefficient);

    DXF_ReaderParameters           myParameters;
    Solids                         mySolids;      //!< of the model space
    std::unique_ptr<DXFRM_Drawing> myDrawing;     //!< the drawing read last
    std::vector<Block>             myBlocks;      //!< as myDrawing's
    double                         myMillimetres; //!< per drawing unit, times the length coefficient
};

} // namespace internal
} // namespace velto

#endif
