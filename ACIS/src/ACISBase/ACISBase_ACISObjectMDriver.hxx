#ifndef _ACISBase_ACISObjectMDriver_HeaderFile
#define _ACISBase_ACISObjectMDriver_HeaderFile

#include <ACISBase_ACISObject.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

class ACISBase_Parser;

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

    DEFINE_STANDARD_RTTIEXT (ACISBase_ACISObjectMDriver, Standard_Transient)
};

} // namespace internal
} // namespace velto

#endif
