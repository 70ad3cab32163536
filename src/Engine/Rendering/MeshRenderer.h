#pragma once

#include "Engine/Rendering/Model.h"
#include "Engine/Scene/Rostered.h"

namespace Engine {

class Outline;

/// Shows a model at its object's place, in one draw call, and its shadows on the ground at height 0.
class MeshRenderer final : public Rostered<MeshRenderer> {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const Model& GetModel() const { return *model; }

    /// One entry for each of the model's bones; an `Animator` writes it.
    std::vector<BonePose>& Pose() { return _pose; }

    /// Adds nothing if the model is out of the list's view.
    void Draw(DrawList& list) const;

private:
    void OnCreate() override;

    Mat4 LeaningPose() const;
    void AddBones(std::vector<Mat4>& matrices, const Mat4& toWorld) const;

    Ref<Model> model;
    /// Tips the model by so many degrees towards the world's +z, whichever way it faces. A camera that looks steeply
    /// down on the ground then still sees a figure more from the side than from above.
    float lean = 0;

    Ref<Outline> _outline;
    std::vector<BonePose> _pose;
};

} // namespace Engine
