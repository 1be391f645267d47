#ifndef _ModelData_Material_HeaderFile
#define _ModelData_Material_HeaderFile

#include <ModelData_Color.hxx>

namespace velto {

//! Four-colour material with a shininess. Nothing here clamps or converts:
//! the shininess is kept in whatever unit the file gave it.
class VELTO_EXPORT ModelData_Material
{
public:
    //! Ambient 0.2 grey, diffuse 0.8 grey, specular and emission black, shininess 0.
    ModelData_Material();

    //! As the default, with the given diffuse colour (copied as it is).
    ModelData_Material (const ModelData_Color& theDiffuse);

    ModelData_Material (const ModelData_Color& theAmbient,
                        const ModelData_Color& theDiffuse,
                        const ModelData_Color& theSpecular,
                        const ModelData_Color& theEmission,
                        float                  theShininess);

    ModelData_Color&       AmbientColor()        { return myAmbient; }
    const ModelData_Color& AmbientColor() const  { return myAmbient; }
    ModelData_Color&       DiffuseColor()        { return myDiffuse; }
    const ModelData_Color& DiffuseColor() const  { return myDiffuse; }
    ModelData_Color&       SpecularColor()       { return mySpecular; }
    const ModelData_Color& SpecularColor() const { return mySpecular; }
    ModelData_Color&       EmissionColor()       { return myEmission; }
    const ModelData_Color& EmissionColor() const { return myEmission; }
    float&                 Shininess()           { return myShininess; }
    const float&           Shininess() const     { return myShininess; }

private:
    ModelData_Color myAmbient;
    ModelData_Color myDiffuse;
    ModelData_Color mySpecular;
    ModelData_Color myEmission;
    float           myShininess;
};

//! Colours by the colour equality, in the order ambient, diffuse, specular,
//! emission; shininess values closer than 0.001 and in one hash cell.
VELTO_EXPORT bool operator== (const ModelData_Material& theM1, const ModelData_Material& theM2);

inline bool operator!= (const ModelData_Material& theM1, const ModelData_Material& theM2)
{
    return !(theM1 == theM2);
}

} // namespace velto

#include <ModelData_MaterialHash.hxx>

#endif
