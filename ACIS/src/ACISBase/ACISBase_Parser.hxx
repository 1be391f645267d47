#ifndef _ACISBase_Parser_HeaderFile
#define _ACISBase_Parser_HeaderFile

#include <ACISBase_DataParser.hxx>
#include <ACISBase_MDriverTable.hxx>
#include <ACISBase_Model.hxx>
#include <ACISBase_SubTypeObject.hxx>
#include <Base_ProgressStatus.hxx>

#include <memory>
#include <string>
#include <vector>

class gp_Mat;
class gp_Pnt;
class gp_Vec;
class gp_XYZ;

namespace velto {
namespace internal {

//! Reads one SAT or SAB file into a new ACISBase_Model: the header, then
//! record after record through the reader drivers found by type name, then
//! the references of every record. Reader drivers receive it to read their
//! fields and inline objects.
class VELTO_EXPORT ACISBase_Parser
{
public:
    //! Inline objects nest at most this deep; a record nested deeper is
    //! dropped with a warning.
    static const int THE_MAX_NESTING = 256;
    //! Explicit record numbers of an input of unknown length stay below
    //! this; of an input of known length, below its length in bytes.
    static const int THE_MAX_RECORDS_UNKNOWN_LENGTH = 1 << 24;

    ACISBase_Parser();
    ~ACISBase_Parser();

    ACISBase_Parser (const ACISBase_Parser&) = delete;
    ACISBase_Parser& operator= (const ACISBase_Parser&) = delete;

    void SetEntityDrivers (const opencascade::handle<ACISBase_MDriverTable>& theTable) { myEntityDrivers = theTable; }
    void SetSubTypeDrivers (const opencascade::handle<ACISBase_MDriverTable>& theTable) { mySubTypeDrivers = theTable; }
    const opencascade::handle<ACISBase_MDriverTable>& EntityDrivers() const { return myEntityDrivers; }
    const opencascade::handle<ACISBase_MDriverTable>& SubTypeDrivers() const { return mySubTypeDrivers; }

    static int MinSupportedVersion() { return 105; }
    static int MaxSupportedVersion() { return 2800; }

    //! Reads a whole file. False when the header cannot be read or a record
    //! raised an exception (the model keeps what was read); true otherwise,
    //! also when the input ends without an end marker or the progress status
    //! was cancelled (then the model is not resolved). A version outside the
    //! accepted ones throws BaseError_UnsupportedVersion.
    bool Parse (std::istream& theStream, const Base_ProgressStatus& theProgress = Base_ProgressStatus());

    //! The same from bytes in memory, read in place.
    bool Parse (const char* theData, size_t theSize, const Base_ProgressStatus& theProgress = Base_ProgressStatus());

    //! The model being read, or read last.
    const std::shared_ptr<ACISBase_Model>& Model() const { return myModel; }
    //! The field codec chosen for the file.
    const std::shared_ptr<ACISBase_DataParser>& DataParser() const { return myCodec; }

    //! The header's file version (700 for the high versions) and the
    //! version as written.
    int FileVersion() const { return myModel ? myModel->Header()->Version() : 700; }
    int OriginalVersion() const { return myModel ? myModel->Header()->OriginalVersion() : 700; }

    //! One inline shareable object, or a reference ("ref") to an earlier one.
    bool ParseSubType (std::istream& theStream, opencascade::handle<ACISBase_SubTypeObject>& theObject);

    //! An object of the named type through the sub-type drivers; false when
    //! none reads it.
    bool Paste (const std::string& theTypeName, std::istream& theStream,
                opencascade::handle<ACISBase_ACISObject>& theObject);
    //! An identifier naming the type, then the object.
    bool Paste (std::istream& theStream, opencascade::handle<ACISBase_ACISObject>& theObject);
    //! The driver's new object, filled by the driver.
    bool Parse (const opencascade::handle<ACISBase_ACISObjectMDriver>& theDriver, std::istream& theStream,
                opencascade::handle<ACISBase_ACISObject>& theObject);

    bool ParseString (std::istream& theStream, std::string& theValue);
    bool ParseIdent (std::istream& theStream, std::string& theValue);
    bool ParsePointer (std::istream& theStream, int& theReference);
    bool ParseInteger (std::istream& theStream, int& theValue);
    bool ParseLong (std::istream& theStream, int& theValue);
    bool ParseReal (std::istream& theStream, double& theValue);
    bool ParseLogical (std::istream& theStream, bool& theValue, const char* theFalse, const char* theTrue);
    bool ParseInterval (std::istream& theStream, double& theLow, double& theHigh);
    //! Two intervals in a row; fails when the first does.
    bool ParseInterval (std::istream& theStream, double& theLow1, double& theHigh1, double& theLow2,
                        double& theHigh2);
    bool ParsePosition (std::istream& theStream, gp_Pnt& theValue);
    bool ParseVector (std::istream& theStream, gp_Vec& theValue);
    bool ParseMatrix (std::istream& theStream, gp_Mat& theValue);

    //! Whether theCount items of at least theItemBytes bytes each can still
    //! follow in the input; counts read from a file are bounded by it.
    bool CanHold (long long theCount, int theItemBytes, std::istream& theStream) const;

    //! Whether a count read from the file may size what follows: not
    //! negative, and no more items of theItemFields fields each than the
    //! rest of the input holds (a field takes one byte at least: a separator
    //! in SAT, a tag in SAB). A count refused ends the record being read:
    //! its rest is skipped, with one warning naming theWhat, and every
    //! count asked for afterwards in that record is refused quietly.
    bool AcceptCount (long long theCount, int theItemFields, std::istream& theStream, const char* theWhat);

    //! Whether the record being read was ended early (an unknown inline
    //! object, a count refused): what the drivers read after it is dropped.
    bool IsRecordEnded() const { return myRecordEnded || myRecordDropped; }

    //! Called by the record drivers after each field they read: a real of
    //! it that held no finite number marks the record being read, which is
    //! then skipped with one warning naming theField.
    void CheckFinite (ACISBase_DataParser& theCodec, const char* theField)
    {
        if (theCodec.HasNonFinite()) {
            NoteNonFinite (theCodec, theField, myNbNonFinite, myNonFiniteField);
        }
    }

    //! Called by the record drivers after a field that is a coordinate or a
    //! length, theValue in the file's unit: one beyond any model's size
    //! (Base_ModelSize) marks the record being read, which is then skipped
    //! as one holding a number that is not finite is, and told naming
    //! theField; what names the record tells what it loses.
    void CheckLength (double theValue, const char* theField);
    //! The same for each coordinate of theValue.
    void CheckLength (const gp_XYZ& theValue, const char* theField);
    //! The same for a value of no unit (a B-spline's knot or weight), bound
    //! as it is (Base_ModelSize::IsParameterBeyond).
    void CheckParameter (double theValue, const char* theField);
    //! Marks the record being read as CheckLength does, for values that
    //! make no geometry as they stand (knots that decrease), which
    //! theWhat tells ("its knots decrease (...)").
    void RefuseValues (const std::string& theWhat);

    //! The same for a field the reader can do without (a parameter range,
    //! a tolerance, a bounding box): the record is kept and one warning
    //! names theField; true when the caller is to leave the field unset.
    bool CheckFiniteOrUnset (ACISBase_DataParser& theCodec, const char* theField)
    {
        if (!theCodec.HasNonFinite()) {
            return false;
        }
        NoteNonFinite (theCodec, theField, myNbUnset, myUnsetField);
        return true;
    }

    //! The inline objects whose driver left fields before the closing brace
    //! (the brace skips them), since the parse began.
    long long NbSubTypesReadShort() const { return myNbSubTypesShort; }

private:
    bool ReadHeader (std::istream& theStream);
    bool ReadRecords (std::istream& theStream, const Base_ProgressStatus& theProgress);
    bool ReadRecord (std::istream& theStream);

    //! One WARNING for each link of a shell's, face's, loop's or coedge's
    //! chain that names a record of another type or none, with what it drops.
    void ReportBrokenLinks();
    //! Counts theField, whose real held no finite number, into theCount
    //! and names the first one of the record being read in theFirst.
    static void NoteNonFinite (ACISBase_DataParser& theCodec, const char* theField, int& theCount, std::string& theFirst);
    //! Ends the record being read as dropped; false for the caller's read.
    bool FailRecord (const char* theReason);
    //! Skips to the end of the record being read now; the drivers' reads
    //! after it are undone when the record is done.
    void EndRecord (std::istream& theStream);
    //! The input's length from the stream's start, -1 when unknown.
    static long long InputLength (std::istream& theStream);

    struct Nesting;

private:
    opencascade::handle<ACISBase_MDriverTable> myEntityDrivers;
    opencascade::handle<ACISBase_MDriverTable> mySubTypeDrivers;
    std::shared_ptr<ACISBase_Model>            myModel;
    std::shared_ptr<ACISBase_DataParser>       myCodec;
    int                                        myLastNumber;

    long long   myInputLength;   //!< bytes from the first position, -1 when unknown
    long long   myInputStart;    //!< the stream position of the file's start
    const std::streambuf* myInputBuffer; //!< the buffer of the stream parsed
    int         myDepth;         //!< inline objects being read inside each other
    int         myDeepest;       //!< the deepest level reached inside the shared object being read
    std::vector<int> mySubTypeDepths; //!< by shared object number: its levels, itself and what it holds or names
    long long   myNbRepeated;    //!< records whose number an earlier record had
    std::string myFirstRepeated; //!< the first of them, for the message
    long long   myNbDroppedForShared;    //!< records skipped for naming an object of a record skipped for depth
    std::string myFirstDroppedForShared; //!< the first of them, for the message
    bool        myRecordDropped; //!< the record being read nests too deep
    bool        myRecordDroppedForShared; //!< ... because it names a shared object already too deep
    bool        myRecordEnded;   //!< an unknown inline object skipped to the record end
    int         myNbNonFinite;   //!< fields of the record being read whose reals were not finite
    std::string myNonFiniteField; //!< what the first of them held, for the message
    std::string myBeyondField;    //!< a coordinate or length beyond any model's size: the field, when that came first
    double      myBeyondValue;    //!< and its value
    double      myUnitScale;      //!< millimetres per file unit, from the header, for those checks
    int         myNbUnset;       //!< fields of the record being read left unset for such reals
    std::string myUnsetField;    //!< what the first of them held, for the message
    //! By shared object number: holds a real that makes no geometry (not
    //! finite, or refused by CheckLength, CheckParameter or RefuseValues).
    std::vector<bool> mySubTypesNonFinite;
    long long   myNextRecordPos; //!< where the next record starts after such a skip
    bool        myEndMarker;     //!< the input ended with its end marker
    long long   myRecordsRead;
    long long   myNbSubTypesShort;
    int         myRecordNumber;  //!< the record being read, for messages
    std::string myRecordType;
    std::string myLastRead;      //!< "number (type)" of the last record read, for messages
};

} // namespace internal
} // namespace velto

#endif
