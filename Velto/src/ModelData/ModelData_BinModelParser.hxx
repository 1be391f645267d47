#ifndef _ModelData_BinModelParser_HeaderFile
#define _ModelData_BinModelParser_HeaderFile

#include <ModelData_ModelParser.hxx>

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <vector>

namespace velto {

class ModelAlgo_BRepMesherParameters;

namespace internal {

class Base_IFStream;

//! Reads a native binary file (versions 401 to 510) into the native file
//! model. Each section is reached through the partition directory and each
//! record through its partition's record table, so a record that cannot be
//! read is dropped and the next one is read from its own offset.
//!
//! Payloads (shape data, vertex-set geometry, property items) are not read
//! here: their records get lazy objects that load them from the still open
//! file when first used, from any thread. Those objects share the input
//! stream, so the file stays open as long as one of them lives.
//!
//! Offsets and payload lengths are checked against the file size: a section,
//! record or payload that lies beyond the end means the file was cut short,
//! and reading it fails with a logged "truncated" error. A record table whose
//! offsets repeat or leave their section, or whose records together read more
//! than their section holds, is refused: each record is read, and kept, once.
class VELTO_EXPORT ModelData_BinModelParser : public ModelData_ModelParser
{
public:
    ModelData_BinModelParser (const Base_UTF16String& theDirectory, const std::shared_ptr<Base_IFStream>& theStream);
    ~ModelData_BinModelParser() override;

    int Format() const override { return 1; }

    //! Throws BaseError_UnexpectedFormat for a file that does not start with
    //! the signature line: every file that is not XML reaches this reader,
    //! and most of them are no native file at all.
    bool ParseHeader (int& theVersion, ModelData_FileModel::Header& theHeader) override;

    void Parse (SceneGraphRecords& theElements, IndexList& theRoots) override;
    void Parse (ColorRecords& theColors) override;
    void Parse (MaterialRecords& theMaterials) override;
    void Parse (AppearanceRecords& theAppearances) override;
    void Parse (BRepRecords& theBReps, const Base_ProgressStatus& theStatus) override;
    void Parse (PolyRecords& thePolys, const Base_ProgressStatus& theStatus) override;
    void Parse (PropertyRecords& theTables) override;
    void Parse (PMIRecords& theTables) override;
    void Parse (LayerRecords& theLayers) override;
    void Parse (TextureRecords& theTextures) override;

    int64_t FileSize() const { return myFileSize; }

private:
    std::istream& In();

    //! Moves to an offset inside the file, clearing a failed state first.
    bool MoveTo (int64_t theOffset);

    //! Opens a partition: partition version and record table. False for a
    //! section the file does not have; throws for one cut short or a table
    //! that does not fit its section.
    bool BeginSection (int theSlot, std::vector<int64_t>& theTable);
    bool BeginSection (int theSlot, std::vector<int64_t>& theTable, std::vector<int64_t>& theSorted);

    //! Where the section in theSlot ends: the next section's start, or the
    //! end of the file.
    int64_t SectionEnd (int theSlot) const;

    //! Throws the error of a file cut short (logged by the caller).
    [[noreturn]] void Truncated (const char* theWhat, int64_t theOffset) const;

    //! Reads each record of a partition from its own offset; theRead gives
    //! false for a record that is dropped.
    void ReadRecords (int theSlot, const Base_ProgressStatus& theStatus, const std::function<bool()>& theRead);

    bool ReadObject (ModelData_BaseObject& theObject, int& theIndex);
    bool ReadAttributes (int& theAppearance, int& theProperties, IndexList& theLayers);
    bool ReadRef (ModelData_ShapeStorage::RefType& theRef);
    bool ReadParameters (ModelAlgo_BRepMesherParameters& theParameters);

    //! Notes the position of a payload's length field and moves past the
    //! payload; false when its length does not fit in the file.
    bool SkipPayload (int64_t& thePosition);

private:
    std::shared_ptr<Base_IFStream> myStream;
    std::vector<int64_t>           myDirectory;
    int64_t                        myFileSize;
};

} // namespace internal
} // namespace velto

#endif
