"""Pages 11 to 20: story scenes, the farm, big animals."""
import math

from book import scene
from drawing import STROKE, DETAIL, spline, cloud_path
