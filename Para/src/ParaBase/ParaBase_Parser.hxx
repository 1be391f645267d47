#ifndef _ParaBase_Parser_HeaderFile
#define _ParaBase_Parser_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <ParaBase_DataParser.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_SchemaDriver.hxx>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velto {
namespace internal {
namespace ParaBase {

//! Reads one XT transmit file (text or neutral binary, with or without a
//! header block and an embedded schema) into a new model. A failure is a
//! false result with an ERROR in the log that says what was expected and at
//! which byte; nothing is thrown on bad data. Repeated tags and references
//! to tags no record carries are WARNINGs.
class VELTO_EXPORT Parser
{
public:
    typedef std::pair<std::string, std::string>                                        NamePair;
    typedef std::vector<ParaBase_SchemaField, Base_Allocator<ParaBase_SchemaField> >    FieldVector;
    typedef std::vector<char>                                                           EditVector;

    //! Makes sure the library's tables exist.
    Parser();
    ~Parser();

    Parser (const Parser&) = delete;
    Parser& operator= (const Parser&) = delete;

    //! Reads a whole file. With theSkipHeader the stream must stand at the
    //! format prefix. The model holds what was read also after a failure.
    bool Parse (std::istream& theStream, bool theSkipHeader = false,
                const Base_ProgressStatus& theStatus = Base_ProgressStatus());

    //! The header block into the model's header.
    bool ParseHeader (std::istream& theStream);

    //! The format prefix, modeller version, schema key and user field size.
    bool ParseFileData (std::istream& theStream);

    //! The node records up to the terminator, then the references resolved.
    bool ParseEntities (std::istream& theStream, const Base_ProgressStatus& theStatus) const;

    //! One type's description in the embedded schema.
    bool ParseEmbeddedSchemaType (int theTypeId, std::istream& theStream, NamePair& theNames, FieldVector& theFields,
                                  EditVector& theEdits) const;

    //! A reader driver built from one type's description, or none.
    boost::intrusive_ptr<ParaBase_RMDriver> CreateEntityDriverFromEmbeddedSchema (int theTypeId, const NamePair& theNames,
                                                                                 const FieldVector& theFields,
                                                                                 const EditVector& theEdits) const;

    //! The schema id of a schema key and, after a fourth part, the base schema
    //! id of an embedded schema (-1 each when the key has no such part).
    static void SchemaId (const std::string& theKey, int& theSchemaId, int& theBaseSchemaId);

    //! Modeller major, minor and build from "... version <number>".
    static void ParasolidVersion (const std::string& theText, int& theMajor, int& theMinor, int& theBuild);

    //! The schema that embedded schemas are expressed against.
    static int         BaseSchemaId() { return 13006; }
    static const char* BaseSchemaStrId() { return "13006"; }

    //! The first schema whose text strings are escaped.
    static int EscSchemaId() { return 12100; }

    const std::shared_ptr<ParaBase_Model>& Model() const { return myModel; }
    const std::string&                     SchemaKey() const { return mySchemaKey; }

    //! -1 before reading; 0 text, 1 binary ("B"), 3 binary ("PS").
    int FormatKind() const { return myFormatKind; }

    //! The drivers derived from the last file's embedded schema (they serve
    //! that file only).
    const ParaBase_SchemaDriver& FileOwnDrivers() const { return *myOwnDrivers; }

private:
    bool FindDriver (int theTypeId, boost::intrusive_ptr<ParaBase_RMDriver>& theDriver) const;

    std::shared_ptr<ParaBase_Model>        myModel;
    std::string                            mySchemaKey;
    std::unique_ptr<DataParser>            myParser;
    int                                    myFormatKind;
    std::shared_ptr<ParaBase_SchemaDriver> myFileDrivers;
    std::shared_ptr<ParaBase_SchemaDriver> myBaseDrivers;
    std::shared_ptr<ParaBase_SchemaDriver> myLatestDrivers;
    std::unique_ptr<ParaBase_SchemaDriver> myOwnDrivers;
    long long                              myInputSize;
};

} // namespace ParaBase
} // namespace internal
} // namespace velto

#endif
