#ifndef _ACISBase_Formatter_HeaderFile
#define _ACISBase_Formatter_HeaderFile

#include <ACISBase_DataFormatter.hxx>
#include <ACISBase_MDriverTable.hxx>
#include <ACISBase_Model.hxx>
#include <Base_ProgressStatus.hxx>

#include <memory>
#include <string>
#include <unordered_map>

class gp_Mat;
class gp_Pnt;
class gp_Vec;

namespace velto {
namespace internal {

//! Writes an ACISBase_Model as SAT text at the version of the model's
//! header: the header, one record per entity through the writer driver of
//! its class (or of its nearest base), shared inline objects once and then
//! by reference, and the end marker. Writer drivers receive it to write
//! their fields.
class VELTO_EXPORT ACISBase_Formatter
{
public:
    ACISBase_Formatter();
    ~ACISBase_Formatter();

    ACISBase_Formatter (const ACISBase_Formatter&) = delete;
    ACISBase_Formatter& operator= (const ACISBase_Formatter&) = delete;

    static int DefaultFormatVersion() { return 700; }

    void SetWriterDrivers (const opencascade::handle<ACISBase_MDriverTable>& theTable) { myDrivers = theTable; }
    const opencascade::handle<ACISBase_MDriverTable>& WriterDrivers() const { return myDrivers; }

    //! Whether records start with "-" and their number (default true).
    void SetWriteRecordNumbers (bool theValue) { myWriteNumbers = theValue; }
    bool WriteRecordNumbers() const { return myWriteNumbers; }

    //! Writes a whole file. False when the model or the drivers are missing,
    //! the stream fails or a record has no writer driver (the output then
    //! stops after that record's header). A link to an entity outside the
    //! model raises Standard_NoSuchObject.
    bool Format (const std::shared_ptr<ACISBase_Model>& theModel, std::ostream& theStream,
                 const Base_ProgressStatus& theProgress = Base_ProgressStatus());

    //! One object's fields through its writer driver, its type name first
    //! when asked; false for an empty link or when no driver writes it.
    bool Format (const opencascade::handle<ACISBase_ACISObject>& theObject, std::ostream& theStream,
                 bool theWithTypeName);

    //! An inline shareable object in full the first time, as "ref" and its
    //! number afterwards.
    bool FormatSubType (std::ostream& theStream, const opencascade::handle<ACISBase_SubTypeObject>& theObject);

    //! "$" and the entity's record number; -1 for an empty link.
    bool FormatPointer (std::ostream& theStream, const opencascade::handle<ACISBase_Entity>& theEntity);
    //! With "@" from version 700 on.
    bool FormatString (std::ostream& theStream, const std::string& theValue);

    bool FormatIdent (std::ostream& theStream, const std::string& theValue);
    bool FormatInteger (std::ostream& theStream, int theValue);
    bool FormatReal (std::ostream& theStream, double theValue);
    bool FormatLogical (std::ostream& theStream, bool theValue, const char* theFalse, const char* theTrue);
    bool FormatInterval (std::ostream& theStream, double theLow, double theHigh);
    bool FormatInterval (std::ostream& theStream, double theLow1, double theHigh1, double theLow2, double theHigh2);
    bool FormatPosition (std::ostream& theStream, const gp_Pnt& theValue);
    bool FormatVector (std::ostream& theStream, const gp_Vec& theValue);
    bool FormatMatrix (std::ostream& theStream, const gp_Mat& theValue);
    bool WriteEOL (std::ostream& theStream, int theIndent);

    //! The version written (the model header's) and its original version.
    int TargetVersion() const { return myModel ? myModel->Header()->Version() : DefaultFormatVersion(); }
    int OriginalVersion() const { return myModel ? myModel->Header()->OriginalVersion() : DefaultFormatVersion(); }

    const std::shared_ptr<ACISBase_Model>&         Model() const { return myModel; }
    const std::shared_ptr<ACISBase_DataFormatter>& DataFormatter() const { return myWriter; }

private:
    bool WriteHeader (std::ostream& theStream);
    bool WriteRecords (std::ostream& theStream, const Base_ProgressStatus& theProgress);
    bool WriteRecord (std::ostream& theStream, const opencascade::handle<ACISBase_Entity>& theEntity);

    struct SubTypeHasher
    {
        size_t operator() (const opencascade::handle<ACISBase_SubTypeObject>& theObject) const
        {
            return std::hash<const void*>() (theObject.get());
        }
    };

private:
    opencascade::handle<ACISBase_MDriverTable> myDrivers;
    bool                                       myWriteNumbers;
    std::shared_ptr<ACISBase_Model>            myModel;
    std::shared_ptr<ACISBase_DataFormatter>    myWriter;
    std::unordered_map<opencascade::handle<ACISBase_SubTypeObject>, int, SubTypeHasher> mySubTypeNumbers;
};

} // namespace internal
} // namespace velto

#endif
