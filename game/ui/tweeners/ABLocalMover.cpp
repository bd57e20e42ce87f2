/*
 * Weights each axis of the A-to-B offset by its own curve: 0.5 puts that axis halfway.
 */
#include "game/ui/tweeners/ABLocalMover.h"

void ABLocalMover::Awake() { Require(_target, "_target"); }

void ABLocalMover::Apply(float progress) {
  const glm::vec3 blend{_curveX.Evaluate(progress), _curveY.Evaluate(progress),
                        _curveZ.Evaluate(progress)};
  Require(_target, "_target")
      .transform()
      .SetLocalPosition(_aPosition + (_bPosition - _aPosition) * blend);
}
