#ifndef _OBJ_WriterParameters_HeaderFile
#define _OBJ_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {

namespace internal {

//! The OBJ writer's options behind OBJ_WriterParameters.
class VELTO_EXPORT OBJ_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    OBJ_WriterParametersImpl();

    bool myWriteNormals;            //!< the triangle sets' normals
    int  myNumberOfDecimals;        //!< of every number written
    bool myToGenerateMtlFile;       //!< material statements and the MTL file
    bool myOverrideDuplicateNames;  //!< repeated group names made distinct
    bool myReplaceSpacesInNames;    //!< blanks in group names become "_"
};

} // namespace internal

//! Options of the OBJ writer. Copies share one set of options.
class VELTO_EXPORT OBJ_WriterParameters : public Base_WriterParameters
{
public:
    //! Normals, an MTL file and distinct names; blanks kept; millimetres.
    OBJ_WriterParameters();

    bool  WriteNormals() const;
    bool& WriteNormals();

    bool  ToGenerateMtlFile() const;
    bool& ToGenerateMtlFile();

    bool  OverrideDuplicateNames() const;
    bool& OverrideDuplicateNames();

    bool  ReplaceSpacesInNames() const;
    bool& ReplaceSpacesInNames();

    int NumberOfDecimals() const;

private:
    internal::OBJ_WriterParametersImpl& OBJImpl() const;
};

} // namespace velto

#endif
