/*
 * Places a machine's joints and no mesh: the turret's joints share one pivot, and "Mouth" lies the
 * barrel's length ahead along +z.
 */
#include "creatures/body_plans.h"

namespace Creatures {

void BuildMachine(Figure& figure) {
    const glm::vec3 turret = figure.traits["turret"]->Vec3();
    figure.AddJoint("Hips", "Root", glm::vec3(0));
    figure.AddJoint("Center", "Hips", turret);
    figure.AddJoint("Head", "Hips", turret);
    figure.AddJoint("Barrel", "Head", turret);
    figure.AddJoint("Mouth", "Barrel", turret + glm::vec3(0, 0, figure.traits["barrel"]->Float()));
}

}  // namespace Creatures
