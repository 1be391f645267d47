#ifndef _ParaBase_RMDriver_HeaderFile
#define _ParaBase_RMDriver_HeaderFile

#include <ParaBase_Entity.hxx>
#include <ParaBase_SchemaField.hxx>

#include <boost/intrusive_ptr.hpp>

#include <iosfwd>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

namespace ParaBase {
class DataParser;
}

class ParaBase_RMDriver;

//! One field of a reader driver: a plain function with the letter and the
//! element count it was made for (the reads of the schema's own fields
//! ignore them; the substitute reads of AddFieldWithDummyDriver use them).
//! Copied freely between drivers.
struct ParaBase_FieldReader
{
    typedef bool (*ReadFunction) (std::istream& theStream, const ParaBase::DataParser& theParser,
                                  ParaBase_Entity& theNode, int theCount, const ParaBase_FieldReader& theField);

    ReadFunction Read   = nullptr;
    char         Letter = 0;
    int          Count  = 0;
};

//! The reader of one node type in one schema version: the fields of its
//! record in file order, optionally with their descriptions.
class VELTO_EXPORT ParaBase_RMDriver : public Standard_Transient
{
public:
    typedef std::vector<ParaBase_FieldReader, Base_Allocator<ParaBase_FieldReader> > ReaderList;
    typedef std::vector<ParaBase_SchemaField, Base_Allocator<ParaBase_SchemaField> > FieldList;

    ParaBase_RMDriver();
    ~ParaBase_RMDriver() override;

    //! The XT type code in a schema version.
    virtual int TypeId (int theVersion) const = 0;

    //! The XT type name.
    virtual const char* TypeName() const = 0;

    //! A new node of the type.
    virtual opencascade::handle<ParaBase_Entity> NewEmpty() const = 0;

    //! A driver of the same kind and type without fields.
    virtual boost::intrusive_ptr<ParaBase_RMDriver> EmptyClone() const = 0;

    //! Appends a description (the list is made on first use); the readers are
    //! not touched.
    void AddField (const ParaBase_SchemaField& theField);

    //! Appends a reader.
    void AddFieldReader (const ParaBase_FieldReader& theReader) { myReaders.push_back (theReader); }

    //! Appends a description and a reader that reads the described values and
    //! throws them away.
    void AddFieldWithDummyDriver (const ParaBase_SchemaField& theField);

    //! Appends field theIndex (description and reader) of another driver.
    void CopyField (const ParaBase_RMDriver& theSource, size_t theIndex);

    //! The index of the field of that name among the descriptions, or -1.
    int FindField (const ParaBase_SchemaField::NameType& theName) const;

    //! Reads one record: the element count when the driver is variable-length,
    //! the tag, then every field in order, also after a failed one (the
    //! parser judges the record by the stream afterwards).
    void Paste (std::istream& theStream, const ParaBase::DataParser& theParser, ParaBase_Entity& theNode) const;

    const ReaderList& FieldReaders() const { return myReaders; }

    //! The descriptions, or null when none was ever added.
    const FieldList* SchemaFields() const { return myFields.get(); }

    bool IsVariableLength() const { return myIsVariableLength; }
    void SetVariableLength (bool theValue) { myIsVariableLength = theValue; }

    DEFINE_STANDARD_RTTIEXT (ParaBase_RMDriver, Standard_Transient)

private:
    std::unique_ptr<FieldList> myFields;
    ReaderList                 myReaders;
    bool                       myIsVariableLength;
};

} // namespace internal
} // namespace velto

#endif
