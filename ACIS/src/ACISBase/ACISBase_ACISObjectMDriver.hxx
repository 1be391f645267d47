#ifndef _ACISBase_ACISObjectMDriver_HeaderFile
#define _ACISBase_ACISObjectMDriver_HeaderFile

#include <ACISBase_ACISObject.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

class ACISBase_Parser;
class ACISLaw_LawData;

//! Reads the fields of one record type or inline object type. Drivers hold
//! no data; one instance per type serves the whole process.
class VELTO_EXPORT ACISBase_ACISObjectMDriver : public Standard_Transient
{
public:
    //! Reads the fields into theObject, which this driver's NewEmpty() made;
    //! theTypeName is the object's own type name.
    virtual bool Paste (const std::string& theTypeName, std::istream& theStream,
                        const opencascade::handle<ACISBase_ACISObject>& theObject,
                        ACISBase_Parser& theParser) const = 0;

    //! A new object of the driver's class with its defaults.
    virtual opencascade::handle<ACISBase_ACISObject> NewEmpty() const = 0;

    //! The extra number of the high-version files: one integer follows
    //! when the original version is at least 20000 (theEarly) or 21500 and
    //! theTypeName contains "_"; it is read and dropped.
    static void ParseASMVersion (const std::string& theTypeName, std::istream& theStream,
                                 ACISBase_Parser& theParser, bool theEarly);

    //! One law: its expression text (not kept); "null_law" alone gives the
    //! null law, any other text an ACISLaw_Law followed by a count and that
    //! many law data. A count the input cannot hold ends the record.
    static void PasteLaw (std::istream& theStream, opencascade::handle<ACISBase_ACISObject>& theLaw,
                          ACISBase_Parser& theParser);

    //! One law datum: its kind's name as a string, then its fields through
    //! the sub-type drivers; empty when that gives no ACISLaw_LawData.
    static void PasteLawData (std::istream& theStream, opencascade::handle<ACISLaw_LawData>& theData,
                              ACISBase_Parser& theParser);

    DEFINE_STANDARD_RTTIEXT (ACISBase_ACISObjectMDriver, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
