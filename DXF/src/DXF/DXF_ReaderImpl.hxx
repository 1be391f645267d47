#ifndef _DXF_ReaderImpl_HeaderFile
#define _DXF_ReaderImpl_HeaderFile

#include <Base_Reader_Private.hxx>
#include <DXF_ReaderParameters.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class ACIS_Reader_Private;
class FBX_ReaderImpl;

//! The DXF reader's side of the common reader. Two readers do the work and
//! keep what they read until Transfer: the FBX reader core (through
//! assimp's DXF importer) and one ACIS reader per "AcDbModelerGeometry"
//! object of the drawing.
class VELTO_EXPORT DXF_ReaderImpl : public Base_Reader_Private
{
public:
    DXF_ReaderImpl();
    ~DXF_ReaderImpl() override;

    //! The ACIS solids of the file, then assimp's read of the same bytes
    //! (the file is read once); true if either gave something.
    bool ReadFile (const Base_UTF16String& thePath) override;

    //! The ACIS solids only, in the unit of their own data (a stream gives
    //! no header to take the drawing's unit from); true if at least one was read.
    bool ReadFile (std::istream& theStream) override;
    using Base_Reader_Private::ReadFile;

    //! The ACIS parts first, then those of the importer's scene; true if
    //! either transfer succeeded.
    bool Transfer (ModelData_Model& theModel) override;

    const DXF_ReaderParameters& Parameters() const { return myParameters; }
    DXF_ReaderParameters&       Parameters() { return myParameters; }

    //! ACIS solids read by the last ReadFile.
    size_t NbACISBodies() const { return myACIS.size(); }

private:
    //! The stream variant over the bytes of a whole file.
    bool readACIS (const char* theData, size_t theSize);

    //! An ACIS reader with the common fields of the parameters; its length
    //! coefficient (the unit of the data it read) is scaled by ours.
    void handOver (ACIS_Reader_Private& theReader, double theDataCoefficient);

    DXF_ReaderParameters                              myParameters;
    std::unique_ptr<FBX_ReaderImpl>                   myFBX;
    bool                                              myHasScene;
    std::vector<std::unique_ptr<ACIS_Reader_Private>> myACIS;
    std::vector<double>                               myACISCoefficients; //!< millimetres per unit of each, the drawing's unit applied
};

} // namespace internal
} // namespace velto

#endif
