#ifndef _Base_Reader_Private_HeaderFile
#define _Base_Reader_Private_HeaderFile

#include <Base_ProgressStatus.hxx>
#include <Base_RWInfo.hxx>
#include <Base_StreamProviderFactory.hxx>
#include <Base_UTF16String.hxx>

#include <istream>
#include <memory>

namespace velto {
class Base_Reader;
class ModelData_Model;

namespace internal {

//! The format's side of a reader. A format overrides the entry point it
//! needs: ReadFile(std::istream&) for stream formats (the path and factory
//! forms reach it), ReadFile(path) for formats that need the path.
class VELTO_EXPORT Base_Reader_Private
{
public:
    typedef Base_StreamProviderFactory<std::istream> FactoryType;

    Base_Reader_Private();
    virtual ~Base_Reader_Private();

    //! DoReadFile (path, false).
    virtual bool ReadFile (const Base_UTF16String& thePath);

    //! False unless a format reads streams.
    virtual bool ReadFile (std::istream& theStream);

    //! Opens the named file through the factory and reads its stream.
    virtual bool ReadFile (const std::shared_ptr<FactoryType>& theFactory, const Base_UTF16String& theName);

    virtual bool Transfer (ModelData_Model& theModel) = 0;

    //! Reads the path through a file factory with the given mapping mode.
    bool DoReadFile (const Base_UTF16String& thePath, bool theUseMapping);

    Base_ProgressStatus&                ProgressStatus() { return myProgressStatus; }
    const Base_UTF16String&             Name() const { return myName; }
    const std::shared_ptr<Base_RWInfo>& RWInfo() const { return myRWInfo; }

    void SetName (const Base_UTF16String& theName) { myName = theName; }

    //! Starts a new record; holders of the previous one keep it.
    const std::shared_ptr<Base_RWInfo>& NewRWInfo()
    {
        myRWInfo = Base_RWInfo::Create();
        return myRWInfo;
    }

protected:
    friend class velto::Base_Reader;

    Base_ProgressStatus          myProgressStatus;
    Base_UTF16String             myName;   //!< stem of the path read last
    std::shared_ptr<Base_RWInfo> myRWInfo; //!< renewed by every ReadFile
};

} // namespace internal
} // namespace velto

#endif
