#ifndef _Base_WriterParameters_HeaderFile
#define _Base_WriterParameters_HeaderFile

#include <Base_LengthUnit.hxx>
#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

#include <memory>

namespace velto {
class ModelData_RepresentationSelector;

namespace internal {

//! The common writer options; each format's Impl derives from it.
class VELTO_EXPORT Base_WriterParametersImpl
{
public:
    //! Defaults from the settings "VELTO_CONCURRENCY", "VELTO_DETERMINISTIC_WRITE",
    //! "VELTO_WRITE_TEXTURES" and "VELTO_OCC_UNIT_COEF".
    Base_WriterParametersImpl();
    virtual ~Base_WriterParametersImpl();

    //! The file unit's size in millimetres divided by the kernel unit
    //! coefficient: the length coefficient of the writer's generator.
    double UnitCoef() const;

    bool                                              myConcurrency;
    bool                                              myDeterministicWrite;
    bool                                              myWriteBRepRepresentation;
    bool                                              myWritePolyRepresentation;
    bool                                              myWriteTextures;
    Base_LengthUnit                                   myLengthUnit;
    double                                            myAngleCoefficient;
    std::shared_ptr<ModelData_RepresentationSelector> myRepresentationSelector;
    Base_UTF16String                                  myAuthor;
    Base_UTF16String                                  myOrganization;
    Base_UTF16String                                  myOriginatingSystem;
    double                                            myOCCUnitCoefficient;
};

} // namespace internal

//! Options common to every writer.
class VELTO_EXPORT Base_WriterParameters
{
public:
    //! Default options.
    Base_WriterParameters();

    //! Takes ownership of a format's own Impl.
    explicit Base_WriterParameters (internal::Base_WriterParametersImpl* theImpl);

    bool             WriteBRepRepresentation() const;
    bool&            WriteBRepRepresentation();
    bool             WritePolyRepresentation() const;
    bool&            WritePolyRepresentation();
    bool             WriteTextures() const;
    bool&            WriteTextures();
    Base_LengthUnit  LengthUnit() const;
    Base_LengthUnit& LengthUnit();

    //! The representation mask of the selector: which polygonal level of
    //! detail the writer takes.
    int  PreferredLOD() const;
    int& PreferredLOD();

    const Base_UTF16String& Author() const;
    Base_UTF16String&       Author();
    const Base_UTF16String& Organization() const;
    Base_UTF16String&       Organization();
    const Base_UTF16String& OriginatingSystem() const;
    Base_UTF16String&       OriginatingSystem();

    const std::shared_ptr<internal::Base_WriterParametersImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::Base_WriterParametersImpl> myImpl;
};

} // namespace velto

#endif
